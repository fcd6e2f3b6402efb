// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

#include "controls/AccessibleFactory.h"

#include "controls/Frame.h"
#include "controls/Image.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace bexalo {
namespace {

// Presents an OptionButton to screen readers as a radio button. Its name falls back to the
// caption, its state carries checkable and checked from the button, and its press action reaches
// the window as a real mouse press and release.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionButton *option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set explicitly on the widget wins, and only without one does the caption become
        // the name, so an option without a name is still read out by its text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return option()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Checked is read from the button at each query, so the reported state follows the button
        // without any notification sent from here.
        s.checkable = true;
        s.checked = option()->isChecked();
        return s;
    }

    // Press is listed ahead of the actions the base widget interface already offers.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    // The window's handlers choose on a mouse press: a screen reader's "press" is one.
    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Held in a QPointer because the press handler may close or delete the widget; the release
        // is sent only if the widget still exists after the press.
        QPointer<QWidget> target = widget();
        if (!target->isEnabled() || !target->isVisible()) {
            return;
        }
        // Both events use the widget's centre in local coordinates with its matching global point.
        // The press holds LeftButton and the release holds no button, like a real click.
        const QPointF centre = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(centre);
        QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &down);
        if (target) {
            QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &up);
        }
    }

private:
    // The cast holds because the only constructor takes an OptionButton.
    OptionButton *option() const { return static_cast<OptionButton *>(widget()); }
};

// Matches the exact class name that Qt passes, so a subclass of these controls is not matched
// here. Returning nullptr leaves the object to the other factories and to Qt's default interfaces.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(OptionButton::staticMetaObject.className())) {
        return new OptionAccessible(static_cast<OptionButton *>(object));
    }
    if (className == QLatin1String(Frame::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Frame *>(object), QAccessible::Grouping);
    }
    if (className == QLatin1String(Image::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<Image *>(object), QAccessible::Graphic);
    }
    // A picture box with a name is a picture (a bead of the abacus); one without (a curtain)
    // is only a surface, as any widget.
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) &&
        !static_cast<PictureBox *>(object)->accessibleName().isEmpty()) {
        return new QAccessibleWidget(static_cast<PictureBox *>(object), QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    // The function-local static runs the lambda once, so calling this again never installs the
    // factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace bexalo
