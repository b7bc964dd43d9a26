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

  // The background is the brush's; the text is drawn on the device context's background colour,
  // shown only where it differs.
  std::string Attributes(HWND self) const override {
    const PaintRecord& painted = self->painted;
    if (!painted.painted) return std::string();
    char colours[96];
    int n = std::snprintf(colours, sizeof colours, " text=0x%06X background=0x%06X",
                          static_cast<unsigned>(painted.textColour), static_cast<unsigned>(painted.brushColour));
    if (painted.backColour != painted.brushColour)
      std::snprintf(colours + n, sizeof colours - static_cast<std::size_t>(n), " textBackground=0x%06X",
                    static_cast<unsigned>(painted.backColour));
    return colours;
  }
};

}  // namespace

std::unique_ptr<ControlState> NewStaticState() { return std::make_unique<StaticState>(); }

}  // namespace platform
