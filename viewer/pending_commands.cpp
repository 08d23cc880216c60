// Commands whose own code is still being written: each entry goes the moment its
// real definition lands.
#include "exec/launcher.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "platform/printer_file.h"
#include "viewer/info_box.h"
#include "viewer/printing.h"
#include "viewer/program_list.h"
#include "viewer/search.h"
#include "viewer/section_menu.h"
#include "viewer/send_to_file.h"
