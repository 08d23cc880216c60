// The printer device as a raw text file.
#include <fstream>
#include <sstream>

#include "platform/runtime/printer_file.h"
#include "runtime_fixture.h"

using PrinterFileTest = RuntimeTest;

TEST_F(PrinterFileTest, EveryByteReachesThePrinterAtOnce) {
  std::string printed = (std::filesystem::temp_directory_path() / "runtime-printer-test.prn").string();
  Start(MachineConfig(), {}, printed);
  PrinterFileInit();
  ASSERT_EQ(IOResult(), 0);
  EXPECT_TRUE(Lst.device);
  // The literal is split after \x1B because E would otherwise be read as another hex digit. The
  // zero byte is added as a char, since a C string would end there.
  const std::string bytes = std::string("\x1B" "E") + '\x1A' + "after\r\n" + '\0' + "x";
  WriteString(Lst, bytes);
  EXPECT_EQ(IOResult(), 0);
  // Read while Lst is still open, so no Close can have helped the bytes out.
  std::ifstream in(printed, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), bytes) << "nothing waits in a buffer; Ctrl-Z does not end raw output";
  std::filesystem::remove(printed);
}
