// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The web: the page is the screen. The fonts the windows name come with the program (the
// metric-compatible Liberation fonts), every window stays inside the page when it opens and
// when the page changes size, and at the end the page says that bexalo has ended.
#include "platform/PlatformSetup.h"

#include "controls/KeyCodes.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include <emscripten.h>

// JavaScript, not C++: the formatter keeps out.
// clang-format off
EM_JS(void, bexalo_page_ended, (), {
    if (typeof bexaloProgramEnded === 'function')
        bexaloProgramEnded();
});

// The browser's key events reach Qt without the physical key, so Shift+"1" is only "!". The
// page records the DOM's KeyboardEvent.code of every key-down and key-up, before anyone else
// sees it (capture phase), as the key codes of the key handlers (controls/KeyCodes.h, passed in).
EM_JS(void, bexalo_page_keys_watch, (int digit0, int keypad0, int enter, int noCode), {
    function codeOf(e) {
        const m = /^(Digit|Numpad)([0-9])$/.exec(String(e.code));
        if (m)
            return (m[1] === 'Digit' ? digit0 : keypad0) + Number(m[2]);
        return e.code === 'Enter' || e.code === 'NumpadEnter' ? enter : noCode;
    }
    globalThis.bexaloPageKeyCode = codeOf;
    globalThis.bexaloPageKey = noCode;
    const record = (e) => { globalThis.bexaloPageKey = codeOf(e); };
    window.addEventListener('keydown', record, true);
    window.addEventListener('keyup', record, true);
});

// Each window is an element of the page of its own, and a key goes to the one the browser's
// focus is in. A click on a window that a message box blocks leaves the focus outside every
// window that may take keys, and Enter would go nowhere. A key pressed there goes to the topmost
// window that may take it, as a window manager would send it, and the focus with it.
EM_JS(void, bexalo_page_focus_keeper, (), {
    const open = (w) => !w.classList.contains('blocked') && w.style.display !== 'none';
    function topmostWindow() {
        let top = null;
        for (const host of document.querySelectorAll('#qt-shadow-container')) {
            if (!host.shadowRoot)
                continue;
            for (const w of host.shadowRoot.querySelectorAll('.qt-window')) {
                if (open(w) && (!top || Number(w.style.zIndex || 0) >= Number(top.style.zIndex || 0)))
                    top = w;
            }
        }
        return top;
    }
    function keep(e) {
        if (!e.isTrusted)
            return;
        const path = e.composedPath();
        if (path.some((n) => n.classList && n.classList.contains('qt-window') && open(n)))
            return;
        // The page's own controls (its button at the end) keep their keys.
        const inProgram = path.some((n) => n.id === 'qt-shadow-container');
        if (!inProgram && document.activeElement && document.activeElement !== document.body)
            return;
        const w = topmostWindow();
        const canvas = w && w.querySelector('canvas');
        if (!canvas)
            return;
        e.preventDefault();
        e.stopImmediatePropagation();
        canvas.focus();
        canvas.dispatchEvent(new KeyboardEvent(e.type, e));
    }
    window.addEventListener('keydown', keep, true);
    window.addEventListener('keyup', keep, true);
});

// The frame the page draws around each window, for pupils on a touch screen and with low
// vision: its buttons apart enough to hit one alone (a 24-pixel target each), and the title of a
// window that is not active still readable (dimmed, not faded). Added to the rules Qt gives its
// windows, through the style sheet object, which the page's policy allows.
EM_JS(void, bexalo_page_frame_styles, (), {
    const rules = [
        '.title-bar button.image-button { margin: 0 3px; }',
        '.qt-window.inactive .title-bar { opacity: 1; }',
        '.qt-window.inactive .title-bar img { opacity: 0.35; }',
        '.qt-window.inactive .title-bar .window-name { color: #505050; }',
    ];
    for (const host of document.querySelectorAll('#qt-shadow-container')) {
        const sheet = host.shadowRoot && host.shadowRoot.querySelector('style') && host.shadowRoot.querySelector('style').sheet;
        if (!sheet)
            continue;
        for (const rule of rules)
            sheet.insertRule(rule, sheet.cssRules.length);
    }
});

// The key being handled: the event the browser is dispatching if it is a key's, else the last
// one recorded (when Qt handles the key after the browser's dispatch).
EM_JS(int, bexalo_page_key, (int noCode), {
    const e = window.event;
    if (e && (e.type === 'keydown' || e.type === 'keyup') && globalThis.bexaloPageKeyCode)
        return globalThis.bexaloPageKeyCode(e);
    return typeof globalThis.bexaloPageKey === 'number' ? globalThis.bexaloPageKey : noCode;
});
// clang-format on

namespace bexalo {

namespace {

void addFonts()
{
    // The build decides which files are there (only the styles the windows use).
    QDirIterator files(QStringLiteral(":/bexalo-fonts"), QDir::Files);
    while (files.hasNext()) {
        QFontDatabase::addApplicationFont(files.next());
    }
    // Liberation Sans and Serif cut to the program's characters, renamed (packaging/Web.cmake).
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Bexalo Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Bexalo Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Bexalo Serif"));
    // The web Qt builds in no fonts of its own (packaging/web/qt/), so the default font, used
    // where a control names none (the message box, the title bands), is one of ours.
    QApplication::setFont(QFont(QStringLiteral("Bexalo Sans")));
}

// The page draws a frame around each window, with buttons that a screen reader names: in the
// program's language, as the system's own frames would be.
class FrameNames final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static constexpr std::pair<const char *, const char *> names[] = {
            {"Maximize", "Ingrandisci"},
            {"Restore", "Ripristina"},
            {"Close", "Chiudi"},
        };
        if (qstrcmp(context, "QWasmWindow") != 0) {
            return {};
        }
        for (const auto &[english, italian] : names) {
            if (qstrcmp(sourceText, english) == 0) {
                return QString::fromUtf8(italian);
            }
        }
        return {};
    }
};

// A window larger than the page shrinks to it (its layout follows, as on the desktop); then
// it moves, title bar included, to lie wholly inside.
void keepInside(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen || !window->isVisible() || window->isMaximized() || window->isFullScreen()) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    const int tooWide = std::max(0, frame.width() - area.width());
    const int tooHigh = std::max(0, frame.height() - area.height());
    if (tooWide > 0 || tooHigh > 0) {
        window->resize(std::max(1, window->width() - tooWide), std::max(1, window->height() - tooHigh));
        frame = window->frameGeometry();
    }
    const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top()) {
        window->move(x, y);
    }
}

void keepAllInside()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isWindow() && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)) {
            keepInside(w);
        }
    }
}

// The page holds an element for each control, over it, which screen readers read and a touch
// screen's reader presses where it lies. A window smaller than its design lays its controls out
// again (when it opens in a small or zoomed page, or the page shrinks), and Qt's widgets do not
// say that they moved: told so, the page moves the control's element with it.
void controlPlaced(QWidget *widget)
{
    if (widget->isWindow() || !widget->isVisible() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent moved(widget, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
}

// The page's layer finds a control's element by the address of the control's accessible
// interface, and Qt's widgets do not tell it when they go: the interface of a control made later
// may take a gone one's address, and then shows in the page as that one's element (a whole
// window inside an old result line, read out at every change). So before a window or a control
// is deleted, the layer is told that it goes, with everything in it, the innermost first, and
// drops their elements.
void announceGoing(QWidget *widget)
{
    if (!QAccessible::isActive()) {
        return;
    }
    const QList<QWidget *> inside = widget->findChildren<QWidget *>();
    for (auto it = inside.crbegin(); it != inside.crend(); ++it) {
        QAccessibleEvent gone(*it, QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
}

// Watches the controls' places and what is deleted (above), and the windows: once shown, each is
// brought inside the page; while a modal box is up the keyboard stays with it. (The page
// activates any window clicked, even one the box blocks, which would leave the box unable to
// take Enter; a window manager never does that.) And when a window goes, the one left on top is
// activated, as a window manager does; the page would leave none active, its title band grey
// and the keys going nowhere.
class PageKeeper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            controlPlaced(window);
        } else if (event->type() == QEvent::DeferredDelete) {
            announceGoing(window);
        }
        if (!window->isWindow()) {
            return false; // a control
        }
        if (event->type() == QEvent::Show) {
            // Windows cast no shadow on the page, as the desktop's windows cast none here.
            if (QWindow *handle = window->windowHandle();
                handle && !handle->flags().testFlag(Qt::NoDropShadowWindowHint)) {
                handle->setFlags(handle->flags() | Qt::NoDropShadowWindowHint);
            }
            raised(window);
            QTimer::singleShot(0, this, &keepAllInside);
        } else if (event->type() == QEvent::WindowActivate) {
            raised(window);
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != watched) {
                QTimer::singleShot(0, modal, [modal] { modal->activateWindow(); });
            }
        } else if (event->type() == QEvent::Hide) {
            QTimer::singleShot(0, this, [this] { activateTopWindow(); });
        }
        return false;
    }

private:
    // Windows from the lowest to the top: a window shown or activated comes on top.
    void raised(QWidget *window)
    {
        order_.removeIf([window](const QPointer<QWidget> &w) { return w.isNull() || w == window; });
        order_.append(window);
    }

    void activateTopWindow()
    {
        if (QApplication::activeWindow()) {
            return;
        }
        for (auto it = order_.crbegin(); it != order_.crend(); ++it) {
            QWidget *window = *it;
            if (window && window->isVisible() && window->windowType() != Qt::Popup &&
                window->windowType() != Qt::ToolTip) {
                window->activateWindow();
                return;
            }
        }
    }

    QList<QPointer<QWidget>> order_;
};

} // namespace

void setUpPlatform(QApplication &app)
{
    addFonts();
    app.installTranslator(new FrameNames(&app));
    bexalo_page_frame_styles();
    bexalo_page_keys_watch(Key::Digit0, Key::Keypad0, Key::Enter, Key::NoCode);
    bexalo_page_focus_keeper();
    setPageKeyReader([] { return bexalo_page_key(Key::NoCode); });
    app.installEventFilter(new PageKeeper(&app));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QObject::connect(screen, &QScreen::availableGeometryChanged, &app, &keepAllInside);
    }
}

void programEnded() { bexalo_page_ended(); }

} // namespace bexalo
