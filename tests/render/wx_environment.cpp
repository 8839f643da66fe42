// One toolkit, one X server and one data set for the whole GUI test program.
#include "gui_session.h"

namespace morvik::render_test {
namespace {

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace
} // namespace morvik::render_test
