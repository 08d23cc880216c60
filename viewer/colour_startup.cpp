// The starting colour scheme: the content's default, or the one argument.
#include "viewer/colour_startup.h"

#include "platform/runtime/runtime.h"
#include "store/line_access.h"
#include "viewer/colour_schemes.h"
#include "viewer/start_up.h"

namespace {

constexpr LongInt HighestScheme = 18;
constexpr Byte ArgumentDigits = 6;

[[noreturn]] void RefuseArgument() {
  RestoreScreen();
  WriteLine(Output);
  WriteString(Output, "Valid colours 0..");
  WriteNumber(Output, HighestScheme, 0);
  WriteLine(Output);
  Halt(0);
}

}  // namespace

void ColourStartup() {
  // A monochrome screen starts with scheme 0 whatever the record holds, but a valid argument still
  // replaces it below.
  ApplyColourScheme(IsColourScreen() ? Index().ColourScheme : 0);
  if (ParamCount() != 1) return;
  // Only six characters reach Val, so "0000018" is read as "000001" and selects scheme 1.
  String argument = Copy(ParamStr(1), 1, ArgumentDigits);
  LongInt scheme = 0;
  Integer errorAt = 0;
  Val(argument.View(), scheme, errorAt);
  // The range is tested before the narrowing to Byte, where 256 would become 0.
  if (errorAt != 0 || scheme < 0 || scheme > HighestScheme) RefuseArgument();
  Index().ColourScheme = Byte(scheme);
  ApplyColourScheme(Byte(scheme));
}
