// The one-line editor of the prompts.
#include "platform/console/console.h"
#include "screen/input.h"
#include "screen/strings.h"

namespace {

bool IsEditableChar(KeyCode k) { return k >= 32 && k <= 125; }

String OneChar(Byte ch) {
  String s;
  s.Append(ch);
  return s;
}

void WriteBlanks(Integer count) {
  if (count > 0) ConsoleWrite(FillString(' ', Byte(count)).View());
}

// The state of one EditLine call.
struct LineEdit {
  String text;
  Byte fieldStart = 1;
  Byte row = 1;
  Integer maxLen = 0;
  // 1-based; Length() + 1 is the place behind the text. It starts at maxLen + 1 when the default
  // text fills the field.
  Integer editPos = 1;
};

void InsertKeyAtCursor(LineEdit& e, KeyCode k) {
  if (e.text.Length() >= e.maxLen) return;
  // Rewriting the whole text moves the cursor, so its column is kept here and restored or advanced
  // below.
  Byte c = WhereX();
  e.text.Insert(OneChar(k).View(), std::size_t(e.editPos));
  ConsoleWriteAt(e.fieldStart, e.row, e.text);
  // At the last place the cursor stays put: with maxLen 5 and 4 characters, a key typed at
  // position 5 fills the text and leaves the position at 5.
  if (e.editPos == e.maxLen) {
    GotoXY(c, WhereY());
  } else {
    ++e.editPos;
    GotoXY(Byte(c + 1), WhereY());
  }
}

void OverwriteKeyAtCursor(LineEdit& e, KeyCode k) {
  e.text.Delete(std::size_t(e.editPos), 1);
  e.text.Insert(OneChar(k).View(), std::size_t(e.editPos));
  ConsoleWrite(OneChar(k).View());
  if (e.editPos == e.maxLen)
    GotoXY(Byte(WhereX() - 1), WhereY());
  else
    ++e.editPos;
}

// The blank wipes the cell the last character has left. Behind the text there
// is nothing to delete and nothing to wipe: a blank there could fall behind the
// field's last column, into the window's last one, and move the cursor down.
void DeleteAtCursor(LineEdit& e) {
  if (e.editPos > e.text.Length()) return;
  Byte c = WhereX();
  e.text.Delete(std::size_t(e.editPos), 1);
  ConsoleWriteAt(e.fieldStart, e.row, e.text + " ");
  GotoXY(c, e.row);
}

void HandlePlainKey(LineEdit& e, KeyCode k, const String& defaultText) {
  if (k == BackspaceKey) {
    if (e.editPos > 1) {
      --e.editPos;
      DeleteAtCursor(e);
      GotoXY(Byte(WhereX() - 1), WhereY());
    }
  } else if (k == EscKey) {
    e.text = defaultText;
    ConsoleWriteAt(e.fieldStart, WhereY(), e.text);
    WriteBlanks(Integer(e.maxLen - defaultText.Length()));
  }
}

void HandleExtendedKey(LineEdit& e, KeyCode k) {
  Integer length = e.text.Length();
  switch (k) {
    case DelKey:
      DeleteAtCursor(e);
      break;
    case InsKey:
      InsertMode = Byte(1 - InsertMode);
      break;
    case LeftKey:
      if (e.editPos != 1) {
        GotoXY(Byte(WhereX() - 1), WhereY());
        --e.editPos;
      }
      break;
    case RightKey:
      // Stops one place behind the text, or at the field's last place when the text fills it.
      if (e.editPos < e.maxLen && e.editPos <= length) {
        GotoXY(Byte(WhereX() + 1), WhereY());
        ++e.editPos;
      }
      break;
    case HomeKey:
      GotoXY(e.fieldStart, WhereY());
      e.editPos = 1;
      break;
    case EndKey:
      // A full text has no free place behind it, so End lands on its last character: with maxLen
      // 5, length 3 gives position 4 and length 5 gives position 5.
      if (length < e.maxLen) {
        GotoXY(Byte(e.fieldStart + length), WhereY());
        e.editPos = Integer(length + 1);
      } else {
        GotoXY(Byte(e.fieldStart + length - 1), WhereY());
        e.editPos = length;
      }
      break;
    default:
      break;
  }
}

bool EndsEditing(KeyCode k) {
  if (ExtendedKey == 0) return k == EnterKey || k == EscKey;
  return k == UpKey || k == DownKey;
}

}  // namespace

String EditLine(Byte x, Byte y, Integer maxLen, const String& defaultText, Byte& exitKey) {
  LineEdit e;
  e.text = defaultText;
  e.maxLen = maxLen;
  e.row = y;
  GotoXY(x, y);
  e.fieldStart = WhereX();
  ConsoleWriteAt(e.fieldStart, y, e.text);
  SetInputCursor();
  e.editPos = Integer(e.text.Length() + 1);
  bool firstKey = true;

  for (;;) {
    KeyCode k = GetKey();
    bool typed = ExtendedKey == 0 && IsEditableChar(k);
    // A typed character as the first key replaces the default text.
    if (firstKey && typed) {
      e.text = "";
      e.editPos = 1;
      GotoXY(e.fieldStart, e.row);
      WriteBlanks(maxLen);
      GotoXY(e.fieldStart, e.row);
    }
    // Cleared after whichever key comes first, so starting with an arrow keeps the default for
    // editing.
    firstKey = false;

    if (typed) {
      if (e.editPos <= maxLen) {
        if (InsertMode == 1)
          InsertKeyAtCursor(e, k);
        else
          OverwriteKeyAtCursor(e, k);
      }
    } else if (ExtendedKey == 0) {
      HandlePlainKey(e, k, defaultText);
    } else {
      HandleExtendedKey(e, k);
    }

    if (EndsEditing(k)) {
      // The four ending codes all differ, so a caller can tell them apart without ExtendedKey.
      exitKey = k;
      return e.text;
    }
  }
}
