// Units, cover page, title block and footer of the module reports: the
// project data of the current module's project form, the sender block, the
// title of the calculation and its basis, the logo, lettering and fire-stamp
// pictures, and the footer with the project path.
#include "ReportVariables.h"

#include "Axialu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Folders.h"
#include "InfoBox.h"
#include "L_bogen.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "TitleBlockValues.h"
#include "U_bogenu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "kunden_logo.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

QString tb_text(int n)
{
    return lookup_text(n, 10);
}

// The project form of module m (1 statics ... 5 trestle).
Tprojektstatik* tb_project_form(int m)
{
    switch (m) {
    case 1:
        return projektstatik;
    case 2:
        return projektLBogen1;
    case 3:
        return projektUBogen;
    case 4:
        return projektaxial1;
    case 5:
        return projektFP1;
    default:
        return nullptr;
    }
}

// Runs fn for the project form of every current module, in module order.
template <typename Fn>
void tb_each_module(Fn fn)
{
    for (int m = 1; m <= 5; ++m)
        if (report_module_is(m))
            if (Tprojektstatik* form = tb_project_form(m))
                fn(m, form);
}

bool tb_customer_edition()
{
    return ZelPlan && ZelPlan->SB_4C->down();
}

// The product name of the edition the report is made in: the cover's title
// and the footer name the same product as the cover's logo.
QString tb_product_name()
{
    return tb_customer_edition() ? QStringLiteral("Ovrik") : QStringLiteral("Pontix");
}

bool tb_fire_case()
{
    return report_fire_case();
}

int tb_title_text(int m)
{
    static const int titles[] = {240, 91, 92, 89, 90};
    return titles[m - 1];
}

// A picture file of the per-user data folder: the folder is made when
// missing; when it cannot be made the report stops with one message rather
// than writing elsewhere.
QString tb_picture_file(const ReportCall& c, const QString& fileName)
{
    if (c.dataFolder.isEmpty() || !QDir().mkpath(c.dataFolder))
        throw EInOutError(lookup_text(1262).arg(c.dataFolder));
    return c.data_file(fileName);
}

// The stamp printed on the cover page of a fire-case calculation.
QImage tb_fire_stamp(bool sprinkler)
{
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = sprinkler ? QColor(0, 90, 170) : QColor(200, 30, 30);
    p.setPen(QPen(colour, 6));
    p.drawEllipse(QRectF(6, 6, 148, 148));
    p.setPen(QPen(colour, 2));
    p.drawEllipse(QRectF(18, 18, 124, 124));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(sprinkler ? 20 : 22);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 40, 160, 40), Qt::AlignCenter, sprinkler ? QStringLiteral("SPRINKLER") : QStringLiteral("BRAND"));
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(QRect(0, 80, 160, 40), Qt::AlignCenter, QStringLiteral("SCHUTZ"));
    return image;
}

QString tb_save_picture(const ReportCall& c, const QString& fileName, TImage* image)
{
    const QString path = tb_picture_file(c, fileName);
    if (image)
        image->Picture()->SaveToFile(path);
    return path;
}

QString tb_statik_title()
{
    QString w = tb_text(240);
    for (int m = 1; m <= 5; ++m)
        if (report_module_is(m))
            w = tb_text(tb_title_text(m));
    if (tb_customer_edition()) {
        if (report_module_is(1))
            w = tb_product_name() + QLatin1Char(' ') + tb_text(240);
        if (report_module_is(2))
            w = tb_product_name() + QLatin1Char(' ') + tb_text(91);
    }
    return w;
}

void tb_module_text(ReportBranchTable& t, const char* name, QString (*piece)(Tprojektstatik*))
{
    t.add(QLatin1String(name), [piece](ReportCall& c) {
        QString w;
        tb_each_module([&](int, Tprojektstatik* form) { w = piece(form); });
        c.set(w);
    });
}

QString tb_project_line(Tprojektstatik* form)
{
    return title_block_number_part(form->Edit1->text()) + form->Edit1a->text();
}

// The sender block of the current module, and its line count: the statics
// form's unless a fixed-point module is current.
QStringList tb_sender_lines()
{
    int n = projektstatik ? projektstatik->Memo1a->lines().Count() : 0;
    for (int m = 2; m <= 5; ++m)
        if (report_module_is(m) && tb_project_form(m))
            n = tb_project_form(m)->Memo1a->lines().Count();
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        QString line = projektstatik ? report_line(projektstatik->Memo1a->lines().list(), i) : QString();
        for (int m = 1; m <= 5; ++m)
            if (report_module_is(m) && tb_project_form(m))
                line = report_line(tb_project_form(m)->Memo1a->lines().list(), i);
        lines << line;
    }
    return lines;
}

// The contact lines of the current module's sender block, or (labels) the
// label of each.
QString tb_contact_lines(bool labels = false)
{
    const int n = tb_sender_lines().size();
    QStringList out;
    const bool statics = report_module_is(1) || (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down());
    for (int m = 1; m <= 5; ++m) {
        if (m == 1 ? !statics : !report_module_is(m))
            continue;
        Tprojektstatik* form = tb_project_form(m);
        if (!form)
            continue;
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << report_line(form->Memo1a->lines().list(), i);
        out << (labels ? title_block_contact_labels(lines, tb_text(258), tb_text(257), tb_text(77))
                       : title_block_contact_lines(lines));
    }
    if (!labels)
        return report_line_list(out);
    // The date keeps its place below the three contact lines.
    while (out.size() < 3)
        out << QString();
    return report_line_list(out << QStringLiteral("\n") << tb_text(57));
}

QString tb_status_file(int m)
{
    TStatusBar* bars[] = {LBogen ? LBogen->StatusBar1 : nullptr, UBogen ? UBogen->StatusBar1 : nullptr,
                          Axial ? Axial->StatusBar1 : nullptr, Festp_01 ? Festp_01->StatusBar1 : nullptr};
    TStatusBar* bar = bars[m - 2];
    TStatusPanel* panel = bar ? bar->Panels(2) : nullptr;
    return panel ? panel->text() : QString();
}

QString tb_footer()
{
    QString nine = projektstatik ? report_line(projektstatik->Memo1a->lines().list(), 0).left(9) : QString();
    for (int m = 2; m <= 5; ++m)
        if (report_module_is(m) && tb_project_form(m))
            nine = report_line(tb_project_form(m)->Memo1a->lines().list(), 0).left(9);
    const QString product = tb_product_name();
    QStringList lines{title_block_footer_company(nine) + tb_text(197) + QLatin1Char(' ') + product + QLatin1Char(' ')
                      + (InfoBox ? InfoBox->Label4->caption() : QString())};
    if (report_module_is(1) && projektstatik)
        lines << title_block_footer_path(projektstatik->Panel1->caption());
    for (int m = 2; m <= 5; ++m)
        if (report_module_is(m))
            lines << tb_status_file(m);
    return report_line_list(lines);
}

QString tb_customer_line(int oneBased)
{
    return speicher ? report_line(speicher->Memo_kunde->lines().list(), oneBased - 1) : QString();
}

}  // namespace

void add_title_block_branches(ReportBranchTable& t)
{
    t.add(QStringLiteral("mm"), [](ReportCall& c) { c.set(QStringLiteral("[mm]")); });
    t.add(QStringLiteral("kN"), [](ReportCall& c) { c.set(QStringLiteral("[kN]")); });
    t.add(QStringLiteral("kNm"), [](ReportCall& c) { c.set(QStringLiteral("[kNm]")); });
    t.add(QStringLiteral("Lagerkraft"), [](ReportCall& c) { c.set(tb_text(1096)); });
    t.add(QStringLiteral("planungssystem"), [](ReportCall& c) { c.set(tb_text(197)); });
    t.add(QStringLiteral("bild_Logo"), [](ReportCall& c) {
        TImage* logo = nullptr;
        if (kunden_logo)
            logo = tb_customer_edition() ? kunden_logo->IM_Ovrik : kunden_logo->LLxx;
        c.set(tb_save_picture(c, QStringLiteral("Lxxxx.bmp"), logo));
    });
    t.add(QStringLiteral("DM_kund"), [](ReportCall& c) {
        c.set(report_line_list({tb_customer_line(1), tb_customer_line(2), tb_customer_line(3)}));
    });
    // A label stands only beside a customer line that is there.
    t.add(QStringLiteral("telkund"), [](ReportCall& c) {
        const bool lines = speicher && speicher->Memo_kunde->lines().Count() >= 6;
        const auto label = [lines](int text, int line) {
            return lines && !tb_customer_line(line).trimmed().isEmpty() ? tb_text(text) : QString();
        };
        c.set(report_line_list({label(258, 4), QString(), label(77, 6)}));
    });
    t.add(QStringLiteral("tf_kund"), [](ReportCall& c) {
        if (speicher && speicher->Memo_kunde->lines().Count() >= 6)
            c.set(report_line_list({tb_customer_line(4), tb_customer_line(5), tb_customer_line(6)}));
        else
            c.set(QString());
    });
    t.add(QStringLiteral("statik_portal"), [](ReportCall& c) { c.set(tb_text(240)); });
    t.add(QStringLiteral("statik"), [](ReportCall& c) { c.set(tb_statik_title()); });
    t.add(QStringLiteral("bemessung"), [](ReportCall& c) {
        c.set(title_block_design_basis(tb_fire_case(), Graph01 ? Graph01->SpeedButtonbrand->caption() : QString(),
                                       Statik1 ? Statik1->RG_brand->itemIndex() : -1, tb_text));
    });
    t.add(QStringLiteral("projekt"), [](ReportCall& c) { c.set(tb_text(311)); });
    tb_module_text(t, "projektangabe", tb_project_line);
    t.add(QStringLiteral("baugruppe"), [](ReportCall& c) { c.set(tb_text(26)); });
    tb_module_text(t, "baugruppenangabe", [](Tprojektstatik* f) { return f->Edit2->text(); });
    t.add(QStringLiteral("firma"), [](ReportCall& c) { c.set(tb_text(97)); });
    tb_module_text(t, "firmenangabe", [](Tprojektstatik* f) { return f->Memo10->text(); });
    t.add(QStringLiteral("auftrag"), [](ReportCall& c) { c.set(tb_text(18)); });
    tb_module_text(t, "auftragsangabe", [](Tprojektstatik* f) { return f->Memo12->text(); });
    t.add(QStringLiteral("bearbeiter"), [](ReportCall& c) { c.set(tb_text(32)); });
    tb_module_text(t, "bearbeiterangabe", [](Tprojektstatik* f) { return f->Memo13->text(); });
    t.add(QStringLiteral("bildschrift"), [](ReportCall& c) {
        // The slogan under the logo speaks the report's language.
        if (kunden_logo)
            kunden_logo->letter_slogan(tb_text(1424));
        c.set(tb_save_picture(c, QStringLiteral("uxxxx.bmp"), kunden_logo ? kunden_logo->u000L : nullptr));
    });
    t.add(QStringLiteral("DM04"), [](ReportCall& c) {
        c.set(report_line_list(title_block_letterhead_lines(tb_sender_lines())));
    });
    t.add(QStringLiteral("telfax"), [](ReportCall& c) { c.set(tb_contact_lines(true)); });
    t.add(QStringLiteral("tf_info"), [](ReportCall& c) { c.set(tb_contact_lines()); });
    t.add(QStringLiteral("nachweis"), [](ReportCall& c) { c.set(tb_text(60) + QLatin1Char(' ')); });
    // After the page count ("8 Blatt", "8 sheets"): a word of its own, since
    // "Blatt 3 / 8" takes the singular.
    t.add(QStringLiteral("blatt"), [](ReportCall& c) { c.set(QLatin1Char(' ') + tb_text(1282)); });
    t.add(QStringLiteral("unterschrift"), [](ReportCall& c) {
        c.set(QStringLiteral("[ ") + tb_text(269) + QStringLiteral(" ]"));
    });
    t.add(QStringLiteral("brandstempel"), [](ReportCall& c) {
        if (!tb_fire_case()) {
            c.set(QString());
            return;
        }
        // The sprinkler design (its radio group is then disabled) has a
        // stamp of its own.
        const bool sprinkler = Statik1 && !Statik1->RG_brand->enabled();
        const QString path = tb_picture_file(c, QStringLiteral("vorschau_brand.bmp"));
        if (speicher) {
            TBitmap stamp;
            stamp.setImage(tb_fire_stamp(sprinkler));
            speicher->Image1->Picture()->Assign(&stamp);
            speicher->Image1->Picture()->SaveToFile(path);
        }
        c.set(path);
    });
    t.add(QStringLiteral("diesernachweis"), [](ReportCall& c) {
        c.set(tb_fire_case() ? tb_text(695) + QLatin1Char('\n') + tb_text(693) : QLatin1Char('\n') + tb_text(693));
    });
    t.add(QStringLiteral("fuss"), [](ReportCall& c) { c.set(tb_footer()); });
    t.add(QStringLiteral("Qxr"), [](ReportCall& c) { c.set(title_block_company_line()); });
    t.add(QStringLiteral("zahl"), [](ReportCall& c) {
        c.set(WERBUNG ? WERBUNG->zaehler->text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'))
                      : QString());
    });
    t.add(QStringLiteral("projektangabe_02"), [](ReportCall& c) {
        QString w;
        tb_each_module([&](int m, Tprojektstatik* form) {
            w = m == 1 ? QLatin1Char('\n') + tb_project_line(form)
                       : tb_project_line(form) + QLatin1Char('\n') + tb_text(tb_title_text(m));
        });
        c.set(w);
    });
    t.add(QStringLiteral("projektangabe_portal"), [](ReportCall& c) {
        c.set(QLatin1Char('\n') + (projektstatik ? tb_project_line(projektstatik) : QString()));
    });
    t.add(QStringLiteral("seite_s"), [](ReportCall& c) { c.set(tb_text(49) + QLatin1Char(' ')); });
    t.add(QStringLiteral("seitedat"), [](ReportCall& c) {
        c.set(QLatin1Char('\n') + (ZelPlan ? ZelPlan->Panel3->caption() : QString()) + QLatin1Char('\n'));
    });
}
