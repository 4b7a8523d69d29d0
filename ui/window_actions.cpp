// Motif window-manager hints of the fixed dialogs, through the X connection of the platform
// plugin. The xcb library is the one the plugin has already loaded; it is looked up at run
// time, so the program links nothing of X11 and runs unchanged on other platforms.
#include "ui/window_actions.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace vorla::ui {

namespace {

// The few xcb entry points needed, with their C signatures.
struct XcbConnection;
struct AtomCookie {
    unsigned int sequence;
};
struct AtomReply {
    std::uint8_t responseType;
    std::uint8_t pad0;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint32_t atom;
};
struct VoidCookie {
    unsigned int sequence;
};
using InternAtomFn = AtomCookie (*)(XcbConnection*, std::uint8_t, std::uint16_t, const char*);
using InternAtomReplyFn = AtomReply* (*)(XcbConnection*, AtomCookie, void**);
using ChangePropertyFn = VoidCookie (*)(XcbConnection*, std::uint8_t, std::uint32_t, std::uint32_t,
                                        std::uint32_t, std::uint8_t, std::uint32_t, const void*);
using FlushFn = int (*)(XcbConnection*);

struct XcbFunctions {
    InternAtomFn internAtom = nullptr;
    InternAtomReplyFn internAtomReply = nullptr;
    ChangePropertyFn changeProperty = nullptr;
    FlushFn flush = nullptr;
    bool usable() const { return internAtom && internAtomReply && changeProperty && flush; }
};

const XcbFunctions& xcb() {
    static const XcbFunctions functions = [] {
        XcbFunctions f;
        // Only a library already in the process: nothing is loaded for this.
        if (void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
            f.internAtom = reinterpret_cast<InternAtomFn>(dlsym(lib, "xcb_intern_atom"));
            f.internAtomReply =
                reinterpret_cast<InternAtomReplyFn>(dlsym(lib, "xcb_intern_atom_reply"));
            f.changeProperty =
                reinterpret_cast<ChangePropertyFn>(dlsym(lib, "xcb_change_property"));
            f.flush = reinterpret_cast<FlushFn>(dlsym(lib, "xcb_flush"));
        }
        return f;
    }();
    return functions;
}

XcbConnection* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? reinterpret_cast<XcbConnection*>(x11->connection()) : nullptr;
}

std::uint32_t atom(XcbConnection* c, const char* name) {
    const XcbFunctions& f = xcb();
    AtomReply* reply = f.internAtomReply(
        c, f.internAtom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const std::uint32_t a = reply ? reply->atom : 0;
    std::free(reply);
    return a;
}

// The Motif hints: which fields are set, the allowed functions, the decorations.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorTitle = 1u << 3;
constexpr std::uint32_t kDecorMenu = 1u << 4;
constexpr std::uint8_t kPropModeReplace = 0;

class WindowActionRules : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && qobject_cast<QDialog*>(w)) {
                // After Qt has written its own hints for the mapped window.
                QTimer::singleShot(0, w, [w] { restrictWindowActions(w); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool isFixedDialog(const QWidget* window) {
    if (!window || !window->isWindow() || !qobject_cast<const QDialog*>(window)) {
        return false;
    }
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) {
        return false;
    }
    // A dialog that can be resized keeps that (the file dialogs); a fixed one cannot.
    return window->minimumSize() == window->maximumSize() ||
           (window->layout() && window->layout()->sizeConstraint() == QLayout::SetFixedSize);
}

void restrictWindowActions(QWidget* window) {
    if (!isFixedDialog(window) || !window->isVisible() || !xcb().usable()) {
        return;
    }
    XcbConnection* c = connection();
    if (!c) {
        return;
    }
    // Interned once per connection: asking the X server waits for its answer at every form.
    static XcbConnection* internedOn = nullptr;
    static std::uint32_t hintsAtom = 0;
    if (internedOn != c) {
        hintsAtom = atom(c, "_MOTIF_WM_HINTS");
        internedOn = hintsAtom != 0 ? c : nullptr;
    }
    if (hintsAtom == 0) {
        return;
    }
    const std::uint32_t hints[5] = {kHintsFunctions | kHintsDecorations,
                                    kFunctionMove | kFunctionClose,
                                    kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
    xcb().changeProperty(c, kPropModeReplace, static_cast<std::uint32_t>(window->winId()),
                         hintsAtom, hintsAtom, 32, 5, hints);
    xcb().flush(c);
}

void installWindowActionRules(QObject* application) {
    application->installEventFilter(new WindowActionRules(application));
}

} // namespace vorla::ui
