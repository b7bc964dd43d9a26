// vekhost: runs the plug-ins beside it on a data set, as the host program would.
//   vekhost check DATASET   handshake with every plug-in found, run each configuration of the
//                           data set and print what a person would see
//   vekhost run DATASET SCENARIO
//                           play the scenario's host calls and user steps on the data set and
//                           print what the plug-ins asked and wrote, the boxes and the dialogs
#include <cstdio>
#include <exception>
#include <string>

#include "check.h"
#include "run.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vekhost check DATASET\n       vekhost run DATASET SCENARIO\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  try {
    if (command == "check" && argc == 3) return vekhost::Check(argv[2]);
    if (command == "run" && argc == 4) return vekhost::Run(argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "vekhost: %s\n", error.what());
    return 1;
  }
  return Usage();
}
