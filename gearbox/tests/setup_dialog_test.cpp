// The potentiometer set-up dialog and its pages, driven through the desktop.
#include <gmock/gmock.h>

#include "setup_fixture.h"
#include "setup_resource.h"

namespace gearbox_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

}  // namespace
}  // namespace gearbox_test
