// korvanta-close-window WINDOW: asks the X window WINDOW (a number, as xdotool prints it) to close, as a
// window manager does when its close button is pressed: a WM_DELETE_WINDOW message of the WM_PROTOCOLS
// protocol. The test screen has no window manager, and xdotool only destroys or kills windows.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool failed = false;

int on_error(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvanta-close-window WINDOW\n");
    return 2;
  }
  char* end = nullptr;
  errno = 0;
  unsigned long window = std::strtoul(argv[1], &end, 0);
  if (errno != 0 || end == argv[1] || *end != '\0' || window == 0) {
    std::fprintf(stderr, "korvanta-close-window: not a window: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "korvanta-close-window: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(on_error);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  if (failed) {
    std::fprintf(stderr, "korvanta-close-window: no such window: %s\n", argv[1]);
    return 1;
  }
  return 0;
}
