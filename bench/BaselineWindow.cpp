// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The yardstick of the performance figures: one empty Qt Widgets window, the size of the start
// window (its design table, the one piece of bexalo linked in), built with the same Qt and flags
// as bexalo and nothing else.
#include "controls/Twips.h"
#include "start/FrmInizioTable.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    const bexalo::FormDesign &design = bexalo::frmInizioDesign();
    window.resize(bexalo::twipsToPixels(float(design.clientWidth)), bexalo::twipsToPixels(float(design.clientHeight)));
    window.setVisible(true); // as shown, not in a platform's default state (full page in a browser)
    return app.exec();
}
