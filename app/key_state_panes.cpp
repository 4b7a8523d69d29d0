// Lock states from the X keyboard extension's named indicators. The X library is the one the
// X11 platform plugin has already loaded; it is looked up at run time, so the program links
// nothing of X11 and runs unchanged on other platforms.
#include "app/key_state_panes.h"

#include "app/commands.h"
#include "app/language_choice.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <dlfcn.h>

namespace vorla::app {

namespace {

// The few X library entry points needed, with their C signatures.
struct XDisplay;
using XInternAtomFn = unsigned long (*)(XDisplay*, const char*, int);
using XkbGetNamedIndicatorFn = int (*)(XDisplay*, unsigned long, int*, int*, void*, int*);

struct XFunctions {
    XInternAtomFn internAtom = nullptr;
    XkbGetNamedIndicatorFn namedIndicator = nullptr;
};

const XFunctions& xFunctions() {
    static const XFunctions functions = [] {
        XFunctions f;
        // Only a library already in the process: nothing is loaded for this.
        if (void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            f.internAtom = reinterpret_cast<XInternAtomFn>(dlsym(lib, "XInternAtom"));
            f.namedIndicator =
                reinterpret_cast<XkbGetNamedIndicatorFn>(dlsym(lib, "XkbGetNamedIndicator"));
        }
        return f;
    }();
    return functions;
}

XDisplay* xDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? reinterpret_cast<XDisplay*>(x11->display()) : nullptr;
}

constexpr std::array<const char*, 4> kIndicatorNames{"Kana", "Caps Lock", "Num Lock",
                                                     "Scroll Lock"};

bool isLockKey(int key) {
    return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock ||
           key == Qt::Key_Kana_Lock || key == Qt::Key_Kana_Shift ||
           key == Qt::Key_Hiragana_Katakana;
}

// The atom of an indicator's name, asked of the server once per display: each question is a
// round trip to the X server.
unsigned long indicatorAtom(const XFunctions& x, XDisplay* display, LockKey key) {
    static XDisplay* askedOf = nullptr;
    static std::array<unsigned long, 4> atoms{};
    if (askedOf != display) {
        for (size_t i = 0; i < atoms.size(); ++i) {
            atoms[i] = x.internAtom(display, kIndicatorNames[i], 1);
        }
        askedOf = display;
    }
    return atoms[static_cast<size_t>(key)];
}

// A pane as wide as the widest name in its face, which is the language's.
void fitToNames(QLabel* pane) {
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
}

} // namespace

std::optional<bool> KeyStatePanes::lockState(LockKey key) {
    const XFunctions& x = xFunctions();
    XDisplay* display = xDisplay();
    if (!display || !x.internAtom || !x.namedIndicator) {
        return std::nullopt;
    }
    const unsigned long atom = indicatorAtom(x, display, key);
    if (atom == 0) {
        return std::nullopt; // the server knows no such indicator
    }
    int index = 0;
    int on = 0;
    int real = 0;
    if (!x.namedIndicator(display, atom, &index, &on, nullptr, &real)) {
        return std::nullopt;
    }
    return on != 0;
}

void KeyStatePanes::setTexts() {
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        panes_[i]->setText(commandText(kKeyStatePanes[i]));
        panes_[i]->setAccessibleName(panes_[i]->text());
        fitToNames(panes_[i]);
    }
}

KeyStatePanes::KeyStatePanes(QWidget* window) : QObject(window), window_(window) {
    auto* frame = qobject_cast<QMainWindow*>(window);
    for (int i = 0; i < 4; ++i) {
        const std::string_view text = kKeyStatePanes[i];
        auto* label = new QLabel(commandText(text));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        fitToNames(label); // before the bar lays it out
        label->setEnabled(false);
        label->setAccessibleName(label->text());
        panes_[i] = label;
        if (frame) {
            frame->statusBar()->addPermanentWidget(label);
        }
    }
    qApp->installEventFilter(this);
}

void KeyStatePanes::refresh() {
    for (int i = 0; i < 4; ++i) {
        const std::optional<bool> on = lockState(static_cast<LockKey>(i));
        panes_[i]->setEnabled(on.value_or(false));
    }
}

bool KeyStatePanes::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
        if (isLockKey(static_cast<QKeyEvent*>(event)->key())) {
            // The server updates its indicators just after the key; read them a moment later.
            QTimer::singleShot(30, this, &KeyStatePanes::refresh);
        }
        break;
    case QEvent::ApplicationActivate:
        refresh();
        break;
    case QEvent::Paint:
        // The states are first read once the window has been painted: the questions to the
        // X server wait for each answer, and the first paint need not wait for them.
        if (!firstRead_ && watched == window_) {
            firstRead_ = true;
            QTimer::singleShot(0, this, &KeyStatePanes::refresh);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vorla::app
