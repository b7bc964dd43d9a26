#include <cstdio>

#include "control_classes.h"
#include "message_loop.h"

namespace platform {
namespace {

// A static's colours come from its parent (and a colour static's own reflected handler).
class StaticState : public ControlState {
 public:
  bool Paint(HWND self) override {
    PaintColours(self, WM_CTLCOLORSTATIC);
    return true;
  }

  std::string Attributes(HWND self) const override {
    if (!self->painted.painted) return std::string();
    char colours[64];
    std::snprintf(colours, sizeof colours, " text=0x%06X background=0x%06X",
                  static_cast<unsigned>(self->painted.textColour), static_cast<unsigned>(self->painted.brushColour));
    return colours;
  }
};

}  // namespace

std::unique_ptr<ControlState> NewStaticState() { return std::make_unique<StaticState>(); }

}  // namespace platform
