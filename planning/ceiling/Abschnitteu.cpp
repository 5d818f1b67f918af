/*
 * Shows how far each section of the calculated construction bends, as a table with a coloured bar
 * per section and two colour legends. Activating the form rebuilds everything from the section
 * lines in speicher and from values on other forms, which therefore have to exist and be filled
 * first. The values go into grid columns of width -1, and the draw handler paints them into the
 * visible column to their left. Code that reads the grid thus finds the plain values there once
 * FormActivate has run.
 */
#include "Abschnitteu.h"

#include "Brandu.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "speicher.h"

#include <algorithm>

FormRef<Tabschnitte> abschnitte;

namespace {

// One legend row: a label panel and four swatches with their captions.
TPanel* section_legend(QWidget* parent, const char* name, int top, TPanel** label, const char* labelName,
                       const char* labelText, const TColor colours[4])
{
    // The parent owns the row and the row its children, so nothing is deleted here. The label is
    // handed back because FormActivate replaces its caption with the text in the current language.
    auto* row = new TPanel(parent);
    row->setObjectName(QLatin1String(name));
    row->setBounds(0, top, 440, 22);
    *label = new TPanel(row);
    (*label)->setObjectName(QLatin1String(labelName));
    (*label)->setCaption(QString::fromUtf8(labelText));
    (*label)->setBounds(2, 2, 90, 18);
    // Ordered from the smallest deflection to the largest; colours needs four entries in the same
    // order.
    const char* captions[4] = {" ≤ L/200", " ≤ L/100", " > L/100", "    >>"};
    for (int i = 0; i < 4; ++i) {
        auto* swatch = new TPanel(row);
        swatch->setColor(colours[i]);
        // Steps of 86 just fit: the fourth caption starts at 112 + 3 * 86 = 370 and ends at 440,
        // the width of the row.
        swatch->setBounds(96 + i * 86, 5, 14, 12);
        auto* text = new TLabel(row);
        text->setCaption(QString::fromUtf8(captions[i]));
        text->setBounds(112 + i * 86, 4, 70, 14);
    }
    return row;
}

}

Tabschnitte::Tabschnitte()
{
    setObjectName(QStringLiteral("abschnitte"));
    setCaption(QStringLiteral("Durchbiegung der Abschnitte"));
    setClientWidth(440);
    setClientHeight(253);
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(0, 0, 440, 140);
    StringGrid1->setColCount(10);
    StringGrid1->setRowCount(7);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultRowHeight(18);
    StringGrid1->OnDrawCell = [this](TObject* s, int c, int r, TRect rect, int st) { StringGrid1DrawCell(s, c, r, rect, st); };
    static const TColor spans[4] = {clGreen, clYellow, clRed, clFuchsia};
    // Overhangs stay green in the second class, as StringGrid1DrawCell paints them for the markers
    // "A1" and "A2".
    static const TColor overhangs[4] = {clGreen, clGreen, clRed, clFuchsia};
    Panel23 = section_legend(this, "Panel23", 142, &Panel32, "Panel32", "Traverse", spans);
    Panel12 = section_legend(this, "Panel12", 166, &Panel21, "Panel21", "Auskragung", overhangs);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Schließen"));
    Button1->setBounds(340, 192, 90, 25);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAlign(alBottom);
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Safe to repeat: sizes, captions, cells and legends are all set anew, so nothing depends on the
// previous construction.
void Tabschnitte::FormActivate(TObject*)
{
    // Integer arithmetic: 120 pixels per inch give 120 * 100 / 96 = 125 and the smaller font.
    // Other resolutions, or no Screen, give 8.
    const int size = Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8;
    for (TControl* c : std::initializer_list<TControl*>{StringGrid1, Button1})
        c->Font().setSize(size);
    Font().setSize(size);
    setCaption(lookup_text(440, 0) + QStringLiteral(" - ") + lookup_text(355, 0));
    Button1->setCaption(lookup_text(481, 0));
    Panel32->setCaption(lookup_text(606, 0));
    Panel21->setCaption(lookup_text(1000, 0));

    const int q = StrToInt(Statik1->konstruk->caption());
    const QStringList lines = speicher->Abschnitte_xx->lines().list();
    const int n = static_cast<int>(lines.size());
    setTop(ZelPlan->top() + ZelPlan->tag() + 60);
    // Up to seven sections use the fixed height. Eight need 8 * 19 + 139 = 291, and from 25 on the
    // limit of 600 holds.
    setHeight(n < 8 ? 253 : std::min(n * 19 + 139, 600));
    if (q == 0)
        setLeft(ZelPlan->width() - width() - 20);
    else
        setLeft(Graph01->left() + Graph01->PaintBox1->width() - width() - 20);
    // Depends on the height set above; the legends and the button are then placed below the grid's
    // new lower edge.
    StringGrid1->setBounds(0, 0, width(), std::max(60, height() - 113));
    Panel23->setTop(StringGrid1->height() + 2);
    Panel12->setTop(StringGrid1->height() + 26);
    Button1->setTop(StringGrid1->height() + 52);

    StringGrid1->setColCount(10);
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c <= 8; ++c)
            StringGrid1->setCells(c, r, QString());
    // Columns 2, 4, 6, 8 and 9 are hidden by the width -1 and hold the data; 1, 3, 5 and 7 are the
    // ones painted from them.
    static const int widths[10] = {10, 90, -1, 90, -1, 90, -1, 100, -1, -1};
    for (int c = 0; c < 10; ++c)
        StringGrid1->setColWidths(c, widths[c]);
    StringGrid1->setCells(2, 0, q == 0 ? QStringLiteral("x1") : QStringLiteral("y1"));
    StringGrid1->setCells(4, 0, q == 0 ? QStringLiteral("x2") : QStringLiteral("y2"));
    StringGrid1->setCells(6, 0, QStringLiteral("L/XXX"));
    Panel23->setVisible(false);
    Panel12->setVisible(false);
    // Keeps at least six rows below the heading, so three sections still give seven rows.
    StringGrid1->setRowCount(std::max(n, 6) + 1);
    for (int i = 0; i < n; ++i) {
        const QString& line = lines[i];
        const int r = i + 1;
        const int a = StrToInt(extract_field(line, 0));
        const int b = StrToInt(extract_field(line, 1));
        // Here positions count from the other end: with 3000 in Edit3 a start of 500 is shown as
        // 2500.
        if (q == 1) {
            const int d = StrToInt(datenformular->Edit3->text());
            StringGrid1->setCells(2, r, FormatFloat(QStringLiteral("0"), d - a));
            StringGrid1->setCells(4, r, FormatFloat(QStringLiteral("0"), d - b));
        } else {
            StringGrid1->setCells(2, r, FormatFloat(QStringLiteral("0"), a));
            StringGrid1->setCells(4, r, FormatFloat(QStringLiteral("0"), b));
        }
        const QString cls = extract_field(line, 10);
        // Hides sections without length or without a class. The 18 is needed as well, to bring
        // back a row that an earlier run hid.
        StringGrid1->setRowHeights(r, a == b || cls == QLatin1String("-") ? -1 : 18);
        StringGrid1->setCells(6, r, cls);
        // Column 8 holds the number behind the bar's colour: x in L/x, so a larger value means
        // less deflection.
        StringGrid1->setCells(8, r, FormatFloat(QStringLiteral("0.00000"), StrToFloat(extract_field(line, 9))));
        StringGrid1->setCells(9, r, extract_field(line, 11));
    }
    StringGrid1->setCol(8);
    StringGrid1->setRow(1);
    Panel23->setVisible(false);
    Panel12->setVisible(false);
    // With q == 0 the section markers decide which legends appear. Otherwise the first legend
    // serves all sections and loses its label. Without sections both stay hidden.
    for (int r = 1; r <= n; ++r) {
        const QString m = StringGrid1->cells(9, r);
        if (q == 0) {
            if (m == QLatin1String("A1") || m == QLatin1String("A2"))
                Panel12->setVisible(true);
            if (m == QLatin1String("T"))
                Panel23->setVisible(true);
        } else {
            Panel23->setVisible(true);
            Panel32->setCaption(QString());
        }
        // Under this condition every bar is drawn green, so the legends would explain nothing.
        // Edit2 is converted only when the tag is 1.
        if (brand->tag() == 1 && StrToFloat(brand->Edit2->text()) <= 1) {
            Panel23->setVisible(false);
            Panel12->setVisible(false);
        }
    }
}

void Tabschnitte::StringGrid1DrawCell(TObject*, int c, int r, TRect rect, int)
{
    TCanvas* cv = StringGrid1->Canvas();
    // Row 0 takes this path too, which is how the headings stored in columns 2, 4 and 6 become
    // visible.
    if (c == 1 || c == 3 || c == 5) {
        const QString text = StringGrid1->cells(c + 1, r);
        cv->TextOut(rect.Right - cv->TextWidth(text) - 2, rect.Top + 2, text);
        return;
    }
    if (c != 7)
        return;
    const QString s = StringGrid1->cells(8, r);
    const QString m = StringGrid1->cells(9, r);
    // Has to come before StrToFloat, since the heading and the unused rows have no number in
    // column 8.
    if (s.isEmpty() || s == QLatin1String(" - "))
        return;
    const double v = StrToFloat(s);
    // 200 and more stays green, 100 to below 200 is yellow, 40 to below 100 red and below 40
    // fuchsia. A value of 150 is therefore yellow on a span but green with marker "A1". Zero and
    // negative values match no range and stay green.
    TColor colour = clGreen;
    if (v >= 100 && v < 200 && v > 0)
        colour = clYellow;
    if (v >= 100 && v < 200 && v > 0 && (m == QLatin1String("A1") || m == QLatin1String("A2"))) {
        colour = clGreen;
        Panel12->setVisible(true);
    }
    if (v >= 40 && v < 100 && v > 0)
        colour = clRed;
    if (v > 0 && v < 40)
        colour = clFuchsia;
    // Comes last because it overrides the class colour.
    if (brand->tag() == 1 && StrToFloat(brand->Edit2->text()) <= 1)
        colour = clGreen;
    cv->Brush().setColor(colour);
    cv->Brush().setStyle(bsSolid);
    cv->Rectangle(rect.Left + 5, rect.Top + 5, rect.Right - 5, rect.Top + 15);
}

void Tabschnitte::Button1Click(TObject*)
{
    Close();
}
