// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) The bexalo developers

// The contrast of every text of the three windows on what it is drawn on, worked out from the
// windows' design tables and checked against the widgets the builder makes of them. The table of
// pairs is the one the accessibility statement shows: the test fails when the statement's copy
// differs, and writes the table to the file BEXALO_CONTRAST_TABLE names, to paste in.
#include "controls/Contrast.h"
#include "controls/Form.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/FrmOperativo2Table.h"
#include "exercise/NomiPosto.h"
#include "exercise/frmOperativo1Table.h"
#include "start/FrmInizioTable.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

using namespace bexalo;

namespace {

// What a control left at kDefaultColour draws its text in: the toolkit's palette, whose text is
// black in the light scheme. The widgets' check below holds the platform to it.
constexpr Colour kToolkitText = 0x000000;

const char *const kBegin = "<!-- contrast-table:begin -->";
const char *const kEnd = "<!-- contrast-table:end -->";

// One text on one background, in a state of the window.
struct TextPair {
    QString window;
    QString control; // as the code names it: Option1(0)
    QString object;  // its Qt objectName: Option1_0
    QString caption; // its design caption, by which a reader of the table knows the text
    QString state;   // "normal" or when else the colours change
    Colour text = 0;
    bool systemText = false; // the toolkit's text colour, left at kDefaultColour
    Colour background = 0;
    float points = 0;
    bool bold = false;
};

QString displayName(const ControlDesign &c)
{
    return c.index < 0 ? QString::fromUtf8(c.name)
                       : QStringLiteral("%1(%2)").arg(QString::fromUtf8(c.name)).arg(c.index);
}

QString objectName(const ControlDesign &c)
{
    return c.index < 0 ? QString::fromUtf8(c.name)
                       : QStringLiteral("%1_%2").arg(QString::fromUtf8(c.name)).arg(c.index);
}

bool inside(const ControlDesign &inner, const ControlDesign &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool paintsAFace(const ControlDesign &c)
{
    switch (c.kind) {
    case ControlKind::Frame:
    case ControlKind::Shape:
    case ControlKind::PictureBox:
        return c.visible;
    case ControlKind::Label:
        return c.visible && !c.transparent;
    default:
        return false;
    }
}

// The text pairs of one window, in its table's order. A label shows text when it has a caption
// or when the program writes one into it: those are the labels named for a screen reader (the
// rest are the abacus rods and the hidden column markers).
std::vector<TextPair> textPairs(const FormDesign &form)
{
    struct Container {
        Colour back;
        FontDesign font;
    };
    const QString window = QString::fromUtf8(form.name);
    const std::span<const ControlDesign> rows = form.controls;
    std::map<QString, Container> containers;
    const Container windowItself{form.backColor, form.font};
    auto containerOf = [&](const ControlDesign &c) {
        const auto found = containers.find(QString::fromUtf8(c.container));
        return found == containers.end() ? windowItself : found->second;
    };
    auto fontOf = [&](const ControlDesign &c) { return c.font.face ? c.font : containerOf(c).font; };
    auto faceOf = [&](const ControlDesign &c) {
        return c.backColor == kDefaultColour ? containerOf(c).back : c.backColor;
    };
    // A transparent label shows what lies below it: the topmost sibling drawn later in the table
    // (so beneath) that covers it whole, else its container.
    auto beneath = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            if (std::string_view(rows[j].container) == rows[i].container && paintsAFace(rows[j]) &&
                inside(rows[i], rows[j])) {
                return faceOf(rows[j]);
            }
        }
        return containerOf(rows[i]).back;
    };

    std::vector<TextPair> pairs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlDesign &c = rows[i];
        if (c.kind == ControlKind::Frame) {
            containers[QString::fromUtf8(c.name)] = Container{faceOf(c), fontOf(c)};
        }
        std::optional<Colour> background;
        switch (c.kind) {
        case ControlKind::Label:
            if (*c.caption || *c.accessibleName) {
                background = c.transparent ? beneath(i) : faceOf(c);
            }
            break;
        case ControlKind::Frame:
        case ControlKind::OptionButton:
        case ControlKind::CommandButton:
            if (*c.caption) {
                background = faceOf(c);
            }
            break;
        default:
            break;
        }
        if (!background) {
            continue;
        }
        const FontDesign font = fontOf(c);
        const Colour text = c.foreColor == kDefaultColour ? kToolkitText : c.foreColor;
        pairs.push_back({window, displayName(c), objectName(c), QString::fromUtf8(c.caption).simplified(),
                         QStringLiteral("normal"), text, c.foreColor == kDefaultColour, *background, font.points,
                         font.bold});
    }
    return pairs;
}

// The colours the windows give their buttons while they run.
std::vector<TextPair> stateColours(std::vector<TextPair> pairs)
{
    std::vector<TextPair> more;
    for (const TextPair &p : pairs) {
        if (p.window == QLatin1String("FrmInizio") && p.control.startsWith(QLatin1String("Option"))) {
            TextPair focused = p;
            focused.state = QStringLiteral("focused");
            focused.background = kFocusColour;
            more.push_back(focused);
        }
        for (const NomiPosto &nomi : kNomiPosto) {
            if (p.window != QLatin1String("FrmInizio") &&
                (p.control == QLatin1String(nomi.piu) || p.control == QLatin1String(nomi.meno))) {
                TextPair wrong = p;
                wrong.state = QStringLiteral("place marked wrong");
                wrong.background = kRosso;
                more.push_back(wrong);
            }
        }
    }
    pairs.insert(pairs.end(), more.begin(), more.end());
    return pairs;
}

const std::array<const FormDesign *, 3> &designs()
{
    static const std::array<const FormDesign *, 3> all{&frmInizioDesign(), &frmOperativo1Design(),
                                                       &frmOperativo2Design()};
    return all;
}

std::vector<TextPair> allPairs()
{
    std::vector<TextPair> all;
    for (const FormDesign *form : designs()) {
        const std::vector<TextPair> pairs = stateColours(textPairs(*form));
        all.insert(all.end(), pairs.begin(), pairs.end());
    }
    return all;
}

QString hex(Colour c) { return QStringLiteral("#%1").arg(c, 6, 16, QLatin1Char('0')).toUpper(); }

QString named(const TextPair &p)
{
    return p.caption.isEmpty() ? p.control : QStringLiteral("%1 \"%2\"").arg(p.control, p.caption);
}

// The statement's table: pairs with the same window, state, colours and font in one row.
QStringList markdownTable(const std::vector<TextPair> &pairs)
{
    struct Row {
        TextPair first;
        QStringList controls;
    };
    std::vector<Row> rows;
    for (const TextPair &p : pairs) {
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const Row &r) {
            return r.first.window == p.window && r.first.state == p.state && r.first.text == p.text &&
                   r.first.systemText == p.systemText && r.first.background == p.background &&
                   r.first.points == p.points && r.first.bold == p.bold;
        });
        if (same == rows.end()) {
            rows.push_back({p, {named(p)}});
        } else {
            same->controls << named(p);
        }
    }
    QStringList lines{
        QStringLiteral("| Window | Controls | State | Text | Background | Font | Ratio | Needed | Passes |"),
        QStringLiteral("| --- | --- | --- | --- | --- | --- | --- | --- | --- |"),
    };
    for (const Row &r : rows) {
        const TextPair &p = r.first;
        const double ratio = contrastRatio(p.text, p.background);
        const double needed = requiredContrast(p.points, p.bold);
        lines << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 pt%7 | %8:1 | %9:1 | %10 |")
                     .arg(p.window, r.controls.join(QStringLiteral(", ")), p.state,
                          hex(p.text) + (p.systemText ? QStringLiteral(" (system)") : QString()), hex(p.background))
                     .arg(double(p.points))
                     .arg(p.bold ? QStringLiteral(" bold") : QString())
                     .arg(ratio, 0, 'f', 2)
                     .arg(needed)
                     .arg(ratio >= needed ? QStringLiteral("yes") : QStringLiteral("**no**"));
    }
    return lines;
}

QString docsFolder() { return qEnvironmentVariable("BEXALO_DOCS_DIR"); }

// The lines between the markers of a statement, empty when it carries none.
QStringList documentedTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList lines;
    bool within = false;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line == QLatin1String(kBegin)) {
            within = true;
        } else if (line == QLatin1String(kEnd)) {
            within = false;
        } else if (within && !line.isEmpty()) {
            lines << line;
        }
    }
    return lines;
}

QColor colour(Colour c) { return QColor::fromRgb(static_cast<QRgb>(c | 0xFF000000u)); }

} // namespace

class tst_Contrast : public QObject {
    Q_OBJECT
private slots:
    void ratioOfKnownPairs_data();
    void ratioOfKnownPairs();
    void largeTextNeedsLess_data();
    void largeTextNeedsLess();

    void theWidgetsPaintTheColoursTheTableIsWorkedOutFrom_data();
    void theWidgetsPaintTheColoursTheTableIsWorkedOutFrom();
    void everyWindowHasItsTexts();
    void theStatementShowsTheTableOfTheDesigns();
};

void tst_Contrast::ratioOfKnownPairs_data()
{
    QTest::addColumn<Colour>("a");
    QTest::addColumn<Colour>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << Colour(0x000000) << Colour(0xFFFFFF) << 21.0;
    QTest::newRow("white on black, either way round") << Colour(0xFFFFFF) << Colour(0x000000) << 21.0;
    QTest::newRow("a colour on itself") << Colour(0xFFC0FF) << Colour(0xFFC0FF) << 1.0;
    QTest::newRow("the lightest grey that passes on white") << Colour(0x767676) << Colour(0xFFFFFF) << 4.54;
    QTest::newRow("pure red on white") << Colour(0xFF0000) << Colour(0xFFFFFF) << 4.00;
    QTest::newRow("pure blue on black") << Colour(0x0000FF) << Colour(0x000000) << 2.44;
    QTest::newRow("a dark channel on the linear stretch") << Colour(0x0A0A0A) << Colour(0x000000) << 1.06;
}

void tst_Contrast::ratioOfKnownPairs()
{
    QFETCH(Colour, a);
    QFETCH(Colour, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.005, qPrintable(QString::number(contrastRatio(a, b), 'f', 4)));
}

void tst_Contrast::largeTextNeedsLess_data()
{
    QTest::addColumn<float>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("needed");
    QTest::newRow("18 pt") << 18.0f << false << 3.0;
    QTest::newRow("just under 18 pt") << 17.99f << false << 4.5;
    QTest::newRow("14 pt bold") << 14.0f << true << 3.0;
    QTest::newRow("14 pt") << 14.0f << false << 4.5;
    QTest::newRow("13.5 pt bold") << 13.5f << true << 4.5;
    QTest::newRow("8.25 pt") << 8.25f << false << 4.5;
}

void tst_Contrast::largeTextNeedsLess()
{
    QFETCH(float, points);
    QFETCH(bool, bold);
    QFETCH(double, needed);
    QCOMPARE(requiredContrast(points, bold), needed);
    QCOMPARE(isLargeText(points, bold), needed == 3.0);
}

void tst_Contrast::theWidgetsPaintTheColoursTheTableIsWorkedOutFrom_data()
{
    QTest::addColumn<int>("window");
    for (int i = 0; i < int(designs().size()); ++i) {
        QTest::newRow(designs()[i]->name) << i;
    }
}

// The pairs come from reading the tables as the control classes paint them; here the built
// widgets say whether that reading is right: the palette roles they paint the text and the face
// with, what a transparent label lets show through, and the font.
void tst_Contrast::theWidgetsPaintTheColoursTheTableIsWorkedOutFrom()
{
    QFETCH(int, window);
    const FormDesign &design = *designs()[window];
    Form form(design);
    for (const TextPair &p : textPairs(design)) {
        auto *widget = form.findChild<QWidget *>(p.object);
        QVERIFY2(widget, qPrintable(p.object));
        const QPalette pal = widget->palette();
        const QByteArray what = p.control.toUtf8();
        const char *const named = what.constData();
        if (qobject_cast<QAbstractButton *>(widget)) {
            QVERIFY2(pal.color(QPalette::ButtonText) == colour(p.text), named);
            QVERIFY2(pal.color(QPalette::Button) == colour(p.background), named);
        } else if (auto *label = qobject_cast<QLabel *>(widget); label && !label->autoFillBackground()) {
            QVERIFY2(pal.color(QPalette::WindowText) == colour(p.text), named);
            // What lies under the label's middle once it is out of the way.
            const QPoint middle = widget->geometry().center();
            widget->setHidden(true);
            QWidget *under = widget->parentWidget()->childAt(middle);
            widget->setHidden(false);
            const QWidget *shown = under ? under : widget->parentWidget();
            QVERIFY2(shown->palette().color(QPalette::Window) == colour(p.background), named);
        } else {
            QVERIFY2(pal.color(QPalette::WindowText) == colour(p.text), named);
            QVERIFY2(pal.color(QPalette::Window) == colour(p.background), named);
        }
        QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), double(p.points)), named);
        QVERIFY2(widget->font().bold() == p.bold, named);
    }
}

// The walk finds what a pupil reads: the captions of every window, and the labels the program
// writes into, so that a table with rows gone missing cannot pass for a short one.
void tst_Contrast::everyWindowHasItsTexts()
{
    QStringList found;
    for (const TextPair &p : allPairs()) {
        found << p.window + QLatin1Char('.') + p.control + QLatin1Char('.') + p.state;
    }
    for (const char *expected :
         {"FrmInizio.Label4.normal", "FrmInizio.Label6(0).normal", "FrmInizio.Option3(2).focused",
          "FrmInizio.Label5.normal", "frmOperativo1.LblEsito.normal", "frmOperativo1.Label7.normal",
          "frmOperativo1.fraAiuto.normal", "frmOperativo1.CmdContaUm.place marked wrong",
          "FrmOperativo2.LblTempoTotale.normal", "FrmOperativo2.frmAiuto.normal", "FrmOperativo2.Label2.normal"}) {
        QVERIFY2(found.contains(QString::fromUtf8(expected)), expected);
    }
    for (const char *absent : {"frmOperativo1.Label3(0).normal", "FrmOperativo2.lblH(0).normal"}) {
        QVERIFY2(!found.contains(QString::fromUtf8(absent)), absent);
    }
}

void tst_Contrast::theStatementShowsTheTableOfTheDesigns()
{
    const QStringList table = markdownTable(allPairs());
    if (const QString out = qEnvironmentVariable("BEXALO_CONTRAST_TABLE"); !out.isEmpty()) {
        QFile file(out);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(out));
        file.write((table.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QVERIFY2(!docsFolder().isEmpty(), "BEXALO_DOCS_DIR names the docs folder");
    // The English statement must carry the table; the Italian one is checked too where it does.
    for (const QString &name : {QStringLiteral("accessibility.md"), QStringLiteral("accessibility.it.md")}) {
        const QString path = docsFolder() + QLatin1Char('/') + name;
        const QStringList documented = documentedTable(path);
        if (documented.isEmpty() && name != QLatin1String("accessibility.md")) {
            continue;
        }
        for (qsizetype i = 0; i < std::max(documented.size(), table.size()); ++i) {
            const QString have = documented.value(i, QStringLiteral("(no line)"));
            const QString want = table.value(i, QStringLiteral("(no line)"));
            QVERIFY2(have == want,
                     qPrintable(QStringLiteral("%1, line %2 of the table differs from the designs:\n"
                                               "  it says:  %3\n  designs:  %4\n"
                                               "(BEXALO_CONTRAST_TABLE=file writes the table to paste in)")
                                    .arg(name)
                                    .arg(i + 1)
                                    .arg(have, want)));
        }
    }
}

QTEST_MAIN(tst_Contrast)
#include "tst_contrast.moc"
