#pragma once
// The content builder's command line:
//   content_builder SOURCE OUTPUT [--bank1-limit N]  build SOURCE into the C++ source OUTPUT
//   content_builder --decode FILE                    print the module (FILE: a source or a built OUTPUT)
//   content_builder --stats SOURCE                   print the lines, sections and bank use
// Returns the exit code: 0 done, 1 refused or failed, 2 bad usage.
#include <iosfwd>
#include <string>
#include <vector>

int RunContentBuilder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
