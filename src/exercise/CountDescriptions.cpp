// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

#include "exercise/CountDescriptions.h"

#include "controls/Form.h"
#include "exercise/NomiPosto.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace bexalo {
namespace {

// Picks the singular only for exactly 1: quanti(1, "decina", "decine") gives "1 decina", while 0
// and 2 give "0 decine" and "2 decine".
QString quanti(int n, const char *uno, const char *molti)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? uno : molti);
}

// Counts the elements not hidden by their own Visible (isHidden), so a bead counts even while its
// window is off screen.
int visibili(const std::vector<QWidget *> &elementi)
{
    return int(std::count_if(elementi.begin(), elementi.end(), [](const QWidget *w) { return !w->isHidden(); }));
}

// Yields nullptr when the window has no such control or array element, and each caller checks for
// that.
QWidget *widgetOf(const Form &window, const char *name, int index = -1)
{
    const Control *c = window.control(QString::fromUtf8(name), index);
    return c ? c->widget() : nullptr;
}

} // namespace

// For example (0, 1, 3) gives "Abaco: 0 centinaia, 1 decina, 3 unità"; unità is written the same
// in the singular and the plural.
QString descrizioneAbaco(int centinaia, int decine, int unita)
{
    return QStringLiteral("Abaco: ") + quanti(centinaia, "centinaio", "centinaia") + QStringLiteral(", ") +
           quanti(decine, "decina", "decine") + QStringLiteral(", ") + quanti(unita, "unità", "unità");
}

QString descrizioneColonna(Posto posto, int quante)
{
    // The order of these names must follow the numbering that indicePosto gives the places.
    static const char *const kPosto[3] = {"Centinaia", "Decine", "Unità"};
    return QString::fromUtf8(kPosto[indicePosto(posto)]) + QStringLiteral(": ") + QString::number(quante);
}

// Parented to the window, so it is deleted together with it; the abacus description is written on
// Frame3.
CountDescriptions::CountDescriptions(Form &window) : QObject(&window), m_abaco(widgetOf(window, "Frame3"))
{
    for (Posto posto : kPosti) {
        const NomiPosto &nomi = kNomiPosto[indicePosto(posto)];
        m_colonne[indicePosto(posto)] = widgetOf(window, nomi.colonna);
        // Beads are elements 1 to 10 and boxes elements 0 to 8 of their control arrays. A missing
        // element is skipped, so a vector can be shorter than its range.
        for (int i = 1; i <= 10; ++i) {
            if (QWidget *w = widgetOf(window, nomi.perline, i)) {
                m_perline[indicePosto(posto)].push_back(w);
                // Only the elements collected here are watched, and this filter is what keeps the
                // descriptions current after construction.
                w->installEventFilter(this);
            }
        }
        for (int i = 0; i <= 8; ++i) {
            if (QWidget *w = widgetOf(window, nomi.caselle, i)) {
                m_caselle[indicePosto(posto)].push_back(w);
                w->installEventFilter(this);
            }
        }
        // The first descriptions are written here, so they are already right before any element
        // changes its visibility.
        describeColumn(posto);
    }
    describeAbacus();
}

bool CountDescriptions::eventFilter(QObject *watched, QEvent *event)
{
    // Sent whenever the element's own Visible changes, on screen or not.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        for (Posto posto : kPosti) {
            const auto &perline = m_perline[indicePosto(posto)];
            const auto &caselle = m_caselle[indicePosto(posto)];
            // A bead change rewrites the abacus description, and a box change rewrites only its
            // own column's. Each break stops the search because a widget sits in one list only.
            if (std::find(perline.begin(), perline.end(), watched) != perline.end()) {
                describeAbacus();
                break;
            }
            if (std::find(caselle.begin(), caselle.end(), watched) != caselle.end()) {
                describeColumn(posto);
                break;
            }
        }
    }
    // The event is never consumed: the filter only watches it.
    return QObject::eventFilter(watched, event);
}

void CountDescriptions::describeAbacus()
{
    if (!m_abaco) {
        return;
    }
    const QString text = descrizioneAbaco(visibili(m_perline[indicePosto(Posto::Centinaia)]),
                                          visibili(m_perline[indicePosto(Posto::Decine)]),
                                          visibili(m_perline[indicePosto(Posto::Unita)]));
    // Written only when the text differs, so show and hide events that leave the count the same do
    // not touch the description.
    if (m_abaco->accessibleDescription() != text) {
        m_abaco->setAccessibleDescription(text);
    }
}

void CountDescriptions::describeColumn(Posto posto)
{
    QWidget *colonna = m_colonne[indicePosto(posto)];
    if (!colonna) {
        return;
    }
    const QString text = descrizioneColonna(posto, visibili(m_caselle[indicePosto(posto)]));
    // As for the abacus, the column's description is replaced only on a real change of its count.
    if (colonna->accessibleDescription() != text) {
        colonna->setAccessibleDescription(text);
    }
}

} // namespace bexalo
