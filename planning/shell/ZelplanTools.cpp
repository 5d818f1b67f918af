// The statics tool row, the sample page, the developer page and the menu
// commands of the main window that only open a window or choose a page of
// the statics workbench.
#include "Zelpl01.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Canvas.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "StartupRules.h"
#include "ZelplanGlyphs.h"
#include "TextLookup.h"

#include "Abkuerzung.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "DBTeile.h"
#include "DF_AK_TXXu.h"
#include "DF_Kraft.h"
#include "Druckop.h"
#include "Einstellungen.h"
#include "Fastseitenu.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Pu_anpassenu.h"
#include "Statik01.h"
#include "Vorauswahlu.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "adresse.h"
#include "bearbeiter.h"
#include "benutzerdefinierteES.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "pfadang.h"
#include "progress.h"
#include "projektstatik.h"
#include "projektzwischen.h"
#include "speicher.h"
#include "speicher_paint04.h"
#include "system100120.h"
#include "zelmoradresse.h"

#include <QPainter>

namespace {

constexpr int tool_button_width = 26;
constexpr int tool_button_height = 28;

}

int caption_width(TSpeedButton* b, const QString& caption)
{
    if (caption.isEmpty())
        return 0;
    // A picture beside the caption takes its width and the gap.
    const int picture = b->glyph().isNull() ? 0 : b->glyph().width() / std::max(b->numGlyphs(), 1) + b->spacing();
    return QFontMetrics(b->Font().qfont()).horizontalAdvance(caption) + picture + caption_padding;
}

namespace {

TSpeedButton* tool(TSpeedButton* b, const char* name, QWidget* parent, int& x, const QString& caption,
                   const QString& hint, int width)
{
    if (!b)
        b = new TSpeedButton(parent);
    if (b->objectName().isEmpty())
        b->setObjectName(QString::fromLatin1(name));
    b->setParent(parent);
    b->setBounds(x, 3, width, tool_button_height);
    b->setCaption(caption);
    b->setHint(hint);
    b->setShowHint(true);
    b->setVisible(true);
    x += width + 1;
    return b;
}

// A button that stays down until pressed again.
void make_toggle(TSpeedButton* b, int group)
{
    b->setGroupIndex(group);
    b->setAllowAllUp(true);
}

bool kind_down(TSpeedButton* Tkonstruktionsauswahl::*button)
{
    return konstruktionsauswahl && (konstruktionsauswahl->*button) && (konstruktionsauswahl->*button)->down();
}

bool portal_kind()
{
    return kind_down(&Tkonstruktionsauswahl::SP_UP_DE) || kind_down(&Tkonstruktionsauswahl::SP_UP_FB);
}

bool pipe_clamp_kind()
{
    return kind_down(&Tkonstruktionsauswahl::SP_RS_DE);
}

// The beam systems of the slide-bearing brand: designation by size code.
QString beam_system(int size_code)
{
    return QStringLiteral("TKO %1").arg(size_code);
}

} // namespace

void TZelPlan::build_tool_row()
{
    // Picture buttons; the hints name the commands in the user's language
    // (set with the language). The two beam-system buttons show the sizes.
    int x = 2;
    auto row = [&](TSpeedButton*& b, const char* name, const QString& hint, const QString& caption = {}) {
        // A caption is measured in the button's font: the button grows to hold it.
        if (!b)
            b = new TSpeedButton(Panel4);
        const int w = std::max(tool_button_width, caption_width(b, caption));
        b = tool(b, name, Panel4, x, caption, hint, w);
        b->setGlyph(tool_row_glyph(QString::fromLatin1(name)));
    };
    anpassen = Neuzeichnen = SpeedButton22 = SpeedButton32 = SpeedButton27 = SpeedButton24 = SpeedButton7 = nullptr;
    SpeedButton12 = SpeedButton20 = SpeedButton2 = SpeedButton52 = SpeedButton53 = SpeedButton9 = nullptr;
    SpeedButton19 = SpeedButton21 = SpeedButton4 = SpeedButton18 = SpeedButton65 = SpeedButton23 = nullptr;
    row(SpeedButton26, "SpeedButton26", lookup_text(62, 1));
    row(SpeedButton5, "SpeedButton5", QStringLiteral("Mauskontakt"));
    row(anpassen, "anpassen", QStringLiteral("Zeichnung anpassen"));
    row(Neuzeichnen, "Neuzeichnen", QStringLiteral("Neuzeichnen"));
    row(SpeedButton13, "SpeedButton13", QString::fromUtf8("R\u00fcckg\u00e4ngig"));
    row(ButtonPunkt, "ButtonPunkt", QStringLiteral("Hilfspunkt"));
    row(SpeedButton23, "SpeedButton23", QStringLiteral("Datenbank"));
    row(SpeedButton22, "SpeedButton22", QString::fromUtf8("Ma\u00dfstab"));
    row(SpeedButton32, "SpeedButton32", QStringLiteral("Warnungen und Fehler"));
    row(SpeedButton31, "SpeedButton31", QString::fromUtf8("Anker\u00fcbersicht"));
    row(SpeedButton27, "SpeedButton27", QString::fromUtf8("Pr\u00fcfung der Druckstreben gegen Ausknicken"));
    row(SpeedButton24, "SpeedButton24", QStringLiteral("Lastreaktionen der Lager"));
    row(SpeedButton7, "SpeedButton7", QStringLiteral("Ergebnisse"));
    row(SpeedButton28, "SpeedButton28", QStringLiteral("Automatische Neuberechnung"));
    row(SpeedButton25, "SpeedButton25", QStringLiteral("Ergebnisse + AUTO"));
    row(SpeedButton12, "SpeedButton12", QString::fromUtf8("St\u00fctzweitentabelle"));
    row(SpeedButton20, "SpeedButton20", QStringLiteral("Lasten"));
    row(SpeedButton2, "SpeedButton2", QString::fromUtf8("Tr\u00e4ger"));
    row(SpeedButton52, "SpeedButton52", beam_system(100), QStringLiteral("100"));
    row(SpeedButton53, "SpeedButton53", beam_system(120), QStringLiteral("120"));
    row(SpeedButton9, "SpeedButton9", QString::fromUtf8("Tr\u00e4gersystem Trastel"));
    row(SpeedButton19, "SpeedButton19", QStringLiteral("Zelmor-Bauteile"));
    row(SpeedButton21, "SpeedButton21", QStringLiteral("allgemeine Lager"));
    row(SpeedButton4, "SpeedButton4", QStringLiteral("Konstruktionsebenen"));
    row(SpeedButton18, "SpeedButton18", QString::fromUtf8("Bauk\u00f6rper"));
    row(SpeedButton58, "SpeedButton58", QString::fromUtf8("Lagerreaktionskraft pr\u00fcfen"));
    row(SpeedButton62, "SpeedButton62", QString::fromUtf8("St\u00fcckliste"));
    row(SpeedButton64, "SpeedButton64", QStringLiteral("Sichtbarkeit der Ebenen"));
    row(SpeedButton65, "SpeedButton65", QStringLiteral("Auslastung in % Trastel"));

    make_toggle(SpeedButton5, 5);
    make_toggle(anpassen, 66);
    anpassen->setDown(true);
    SpeedButton13->setEnabled(false);
    SpeedButton58->setDown(true);
    SpeedButton58->setVisible(false);
    SpeedButton62->setEnabled(false);

    ToolBar3 = new TToolBar(Panel4);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    ToolBar3->setAlign(alNone);
    ToolBar3->setBounds(x + 2, 1, std::max(Panel4->width() - 60 - x, 60), 30);
    ToolBar3->setShowCaptions(true);
    // The picture toggle belongs to this bar: it is made anew in it.
    delete ToolButton7;
    ToolButton7 = new TToolButton(ToolBar3);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setStyle(tbsCheck);
    // Its two pictures stand at the image indices the toggle switches between.
    static TImageList pictures(16, 16);
    if (pictures.Count() == 0) {
        QImage strip(16 * 58, 16, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        QPainter p(&strip);
        p.drawImage(16 * 56, 0, picture_toggle_glyph(false));
        p.drawImage(16 * 57, 0, picture_toggle_glyph(true));
        p.end();
        TBitmap bitmap;
        bitmap.setImage(strip);
        pictures.Add(&bitmap);
    }
    ToolBar3->setImages(&pictures);
    ToolButton7->setCaption(QString());
    ToolButton7->setImageIndex(56);
    ToolButton7->setVisible(true);
    ToolButton5 = new TToolButton(ToolBar3);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setStyle(tbsCheck);
    ToolButton5->setCaption(QStringLiteral("Trastel"));

    // The usage pictogram stands at the right end of the row.
    PaintBox1->setParent(Panel4);
    PaintBox1->setBounds(Panel4->width() - 56, 6, 50, 22);

    SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
    anpassen->OnClick = [this](TObject* s) { anpassenClick(s); };
    Neuzeichnen->OnClick = [this](TObject* s) { NeuzeichnenClick(s); };
    ButtonPunkt->OnClick = [this](TObject* s) { ButtonPunktClick(s); };
    SpeedButton22->OnClick = [this](TObject* s) { SpeedButton22Click(s); };
    SpeedButton32->OnClick = [this](TObject* s) { SpeedButton32Click(s); };
    SpeedButton27->OnClick = [this](TObject* s) { SpeedButton27Click(s); };
    SpeedButton24->OnClick = [this](TObject* s) { SpeedButton24Click(s); };
    SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
    SpeedButton25->OnClick = [this](TObject* s) { SpeedButton25Click(s); };
    SpeedButton12->OnClick = [this](TObject* s) { SpeedButton12Click(s); };
    SpeedButton20->OnClick = [this](TObject* s) { SpeedButton20Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton52->OnClick = [this](TObject* s) { SpeedButton52Click(s); };
    SpeedButton53->OnClick = [this](TObject* s) { SpeedButton53Click(s); };
    SpeedButton9->OnClick = [this](TObject* s) { SpeedButton9Click(s); };
    SpeedButton19->OnClick = [this](TObject* s) { SpeedButton19Click(s); };
    SpeedButton21->OnClick = [this](TObject* s) { SpeedButton21Click(s); };
    SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
    SpeedButton18->OnClick = [this](TObject* s) { SpeedButton18Click(s); };
    SpeedButton64->OnClick = [this](TObject* s) { SpeedButton64Click(s); };
    SpeedButton65->OnClick = [this](TObject* s) { SpeedButton65Click(s); };
    ToolButton5->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    ToolButton7->OnClick = [this](TObject* s) { ToolButton7Click(s); };
}

void TZelPlan::build_samples_page()
{
    int x = 2;
    const char* const names[] = {"SpeedButton14", "SpeedButton15", "SpeedButton29", "SpeedButton30",
                                 "SpeedButton34", "SpeedButton35", "SpeedButton36", "SpeedButton37",
                                 "SpeedButton38", "SpeedButton39", "SpeedButton40", "SpeedButton41",
                                 "SpeedButton42", "SpeedButton43", "SpeedButton44", "SpeedButton45"};
    // Captions, hints and source numbers of the sample constructions.
    const struct {
        const char* caption;
        const char* hint;
        int number;
    } samples[] = {
        {"KH01", "Traverse im Gang", 1},         {"KH02", "Rohrtrasse", 2},
        {"KH03", "Wandbefestigung mit AK", 3},   {"KH04", "Wandbefestigung für ELT mit SK", 4},
        {"KH05", "Wandbefestigung mit UG Zugstrebe", 5}, {"KH06", "Lüftungskanal oben unten", 6},
        {"KH07", "Wandmontage SMD", 7},          {"KH08", "Begleitschiene", 8},
        {"KH09", "Baukörper", 9},                {"KV11", "Kragarm unter Decke", 11},
        {"KV12", "Bodenstütze mit Auslegern", 12}, {"KV13", "Boden Decke Stütze", 13},
        {"KF21", "MS auf Fest- und Loslager", 21}, {"KF22", "MS mit verteilten Lasten", 22},
        {"KF23", "MS an Gewindestäben", 23},     {"KF24", "Traverse auf WK", 24},
    };
    int index = 0;
    for (const char* name : names) {
        const auto& sample = samples[index++];
        TSpeedButton* b = sample.number == 1 ? SpeedButton14 : nullptr;
        b = tool(b, name, TabSheet6, x, QString::fromUtf8(sample.caption), QString::fromUtf8(sample.hint), 30);
        sampleButtons.push_back(b);
        // "KH01" is the reader's own button: its Tag is 1 after every opening.
        if (b != SpeedButton14) {
            const int number = sample.number;
            b->OnClick = [this, number](TObject*) { open_sample(number); };
        }
    }
    x += 12;
    SpeedButton47 = SpeedButton48 = SpeedButton49 = SpeedButton50 = nullptr;
    SpeedButton47 = tool(SpeedButton47, "SpeedButton47", TabSheet6, x, QStringLiteral("FP31"), QStringLiteral("L-Bogen"), 30);
    SpeedButton48 = tool(SpeedButton48, "SpeedButton48", TabSheet6, x, QStringLiteral("FP32"), QStringLiteral("U-Bogen"), 30);
    SpeedButton49 = tool(SpeedButton49, "SpeedButton49", TabSheet6, x, QStringLiteral("FP33"), QStringLiteral("Axialkompensator"), 30);
    SpeedButton50 = tool(SpeedButton50, "SpeedButton50", TabSheet6, x, QStringLiteral("FP34"), QStringLiteral("Bock"), 30);
    SpeedButton47->OnClick = [this](TObject* s) { SpeedButton47Click(s); };
    SpeedButton48->OnClick = [this](TObject* s) { SpeedButton48Click(s); };
    SpeedButton49->OnClick = [this](TObject* s) { SpeedButton49Click(s); };
    SpeedButton50->OnClick = [this](TObject* s) { SpeedButton50Click(s); };
}

void TZelPlan::build_developer_page()
{
    Qxr1 = new TTabSheet(PageControl1);
    Qxr1->setObjectName(QStringLiteral("Qxr1"));
    Qxr1->setCaption(QStringLiteral("Qxr1"));
    Qxr1->setTabVisible(false);
    int x = 2;
    auto button = [&](const char* name, const char* caption, std::function<void()> action) {
        auto* b = new TButton(Qxr1);
        b->setObjectName(QString::fromLatin1(name));
        b->setCaption(QString::fromUtf8(caption));
        b->setBounds(x, 3, 58, 25);
        b->OnClick = [action](TObject*) { action(); };
        x += 60;
        return b;
    };
    button("Button1", "DB", [] { if (speicher) speicher->ShowModal(); });
    button("Button2", "DF", [] { if (datenformular) datenformular->Show(); });
    button("Button3", "AD", [] { if (zelmoradresse) zelmoradresse->ShowModal(); });
    button("Button4", "brand", [] { if (brand) brand->Show(); });
    button("Button5", "Zspeich", [] { if (zwspeicher) zwspeicher->ShowModal(); });
    button("Button6", "ZW Sp", [] { if (projektzwischen) projektzwischen->Show(); });
    button("Button7", "matrix4C", [] { if (matrix4C) matrix4C->Show(); });
    button("Button10", "KA", [] { if (konstruktionsauswahl) konstruktionsauswahl->Show(); });
    button("Button11", "Fast", [] { if (fastseiten) fastseiten->Show(); });
    button("Button12", "DE_AN", [] { if (berechnung_DE) berechnung_DE->Show(); });
    button("Button13", "Test A", [] { if (DF_Kraft) DF_Kraft->Show(); });
    button("Button14", "DB_H", [] { if (speicher_paint04) speicher_paint04->Show(); });
    button("Button15", "Update", [this] { UpdatePontix1Click(this); });
    Button8 = button("Button8", "auswahlfenst", [this] { Button8Click(this); });
    Button8->setWidth(80);
}

void TZelPlan::show_workbench_page(int page)
{
    if (Statik1 && Statik1->PageControl1)
        Statik1->PageControl1->setActivePageIndex(page);
}

void TZelPlan::SpeedButton5Click(TObject*)
{
    // Down means: no mouse coordinates into the placement dialogs.
    if (Einstellungen)
        Einstellungen->CheckBox4->setChecked(!SpeedButton5->down());
}

void TZelPlan::anpassenClick(TObject* Sender)
{
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    NeuzeichnenClick(Sender);
}

void TZelPlan::ButtonPunktClick(TObject*)
{
    if (Graph01)
        Graph01->PaintBox1->Repaint();
}

void TZelPlan::SpeedButton22Click(TObject*) { show_workbench_page(4); }
void TZelPlan::SpeedButton32Click(TObject*) { show_workbench_page(8); }
void TZelPlan::SpeedButton20Click(TObject*) { show_workbench_page(2); }
void TZelPlan::SpeedButton2Click(TObject*) { show_workbench_page(7); }
void TZelPlan::SpeedButton21Click(TObject*) { show_workbench_page(3); }
void TZelPlan::SpeedButton4Click(TObject*) { show_workbench_page(9); }
void TZelPlan::SpeedButton18Click(TObject*) { show_workbench_page(0); }

void TZelPlan::SpeedButton27Click(TObject*)
{
    if (!knick)
        return;
    knick->Panel3->setTag(0);
    knick->Show();
}

void TZelPlan::SpeedButton24Click(TObject*)
{
    if (!KBelastungen)
        return;
    KBelastungen->Panel6->setTag(0);
    KBelastungen->Show();
}

void TZelPlan::SpeedButton7Click(TObject*)
{
    show_workbench_page(portal_kind() ? 13 : 6);
}

void TZelPlan::SpeedButton25Click(TObject*)
{
    show_workbench_page(portal_kind() ? 13 : pipe_clamp_kind() ? 14 : 6);
    if (Graph01)
        Graph01->PaintBox4->setVisible(false);
    // With the button up the recalculation only closes the placement dialogs.
    SpeedButton28->setDown(false);
    SpeedButton28Click(this);
    if (progress)
        progress->setTag(0);
    SpeedButton28->setDown(true);
    if (Statik1)
        Statik1->Memo1->Clear();
    SpeedButton28Click(this);
}

void TZelPlan::SpeedButton12Click(TObject* Sender)
{
    if (Graph01)
        Graph01->SttzweitefrRohrendern1Click(Sender);
}

void TZelPlan::choose_beam_system(int sizeCode)
{
    const QString system = beam_system(sizeCode);
    if (Statik1) {
        Statik1->CategoryPanel13->setCaption(system);
        Statik1->Panel36->setCaption(system + QString::fromUtf8(" Tr\u00e4ger"));
        Statik1->Panel67->setCaption(lookup_text(702) + QLatin1Char(' ') + system);
    }
    show_workbench_page(11);
    if (system100120) {
        system100120->Panel5->setTag(sizeCode);
        system100120->setCaption(lookup_text(368) + QLatin1Char(' ') + system);
    }
}

void TZelPlan::SpeedButton52Click(TObject*) { choose_beam_system(100); }
void TZelPlan::SpeedButton53Click(TObject*) { choose_beam_system(120); }

void TZelPlan::SpeedButton9Click(TObject*)
{
    show_workbench_page(10);
    if (!Statik1)
        return;
    const bool portal = portal_kind();
    Statik1->CategoryPanel7->setCollapsed(portal);
    Statik1->CategoryPanel18->setCollapsed(!portal);
}

void TZelPlan::SpeedButton19Click(TObject*)
{
    const bool pipelines = vorauswahl && vorauswahl->SpeedButton3->tag() == 1;
    show_workbench_page(pipelines ? 12 : 1);
    if (pipe_clamp_kind())
        show_workbench_page(14);
}

void TZelPlan::SpeedButton64Click(TObject*)
{
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

void TZelPlan::SpeedButton65Click(TObject* Sender)
{
    Ausl_TrastelClick(Sender);
}

void TZelPlan::SpeedButton67Click(TObject*)
{
    if (etc)
        etc->ShowModal();
}

void TZelPlan::ToolButton7Click(TObject*)
{
    const bool down = ToolButton7->down();
    if (Graph01)
        Graph01->Image3->setVisible(down);
    ToolButton7->setImageIndex(down ? 57 : 56);
}

void TZelPlan::ToolButton5Click(TObject*)
{
    if (!pu_anpassen)
        return;
    Tpu_anpassen& d = *pu_anpassen;
    d.ToolButton1->setCaption(lookup_text(1008));
    d.ToolButton2->setCaption(lookup_text(680));
    d.ToolButton3->setCaption(lookup_text(715));
    d.ToolButton5->setCaption(lookup_text(365));
    d.ToolButton6->setCaption(lookup_text(330));
    d.ToolButton7->setCaption(lookup_text(337));
    d.ToolButton8->setCaption(lookup_text(187));
    d.CategoryPanel1->setCaption(lookup_text(680) + QStringLiteral(" 1-3"));
    d.CategoryPanel2->setCaption(lookup_text(715) + QStringLiteral(" 1-2"));
    d.CategoryPanel3->setCaption(lookup_text(669));
    const QString level = QStringLiteral("Trastel ") + lookup_text(680);
    const QString section = QStringLiteral("Trastel ") + lookup_text(715);
    d.CheckBox1->setCaption(level + QStringLiteral(" 1"));
    d.CheckBox2->setCaption(level + QStringLiteral(" 2"));
    d.CheckBox3->setCaption(level + QStringLiteral(" 3"));
    d.CheckBox4->setCaption(section + QStringLiteral(" 1"));
    d.CheckBox5->setCaption(section + QStringLiteral(" 2"));
    d.CheckBox6->setCaption(lookup_text(1057));
    TPaintBox* canvas = Graph01 ? Graph01->PaintBox1 : nullptr;
    if (canvas) {
        d.setHeight(canvas->height());
        d.setWidth(canvas->width());
        canvas->setVisible(false);
    }
    d.ShowModal();
    if (canvas)
        canvas->setVisible(true);
}

// The fixed-point samples open through the module readers of their modules.

void TZelPlan::Button8Click(TObject*)
{
    if (!DF_AK_TXX || !Graph01)
        return;
    TDF_AK_TXX& d = *DF_AK_TXX;
    if (d.ansicht->tag() == 0) {
        d.setTop(125);
        d.setLeft(Graph01->left() + Graph01->width() - d.width() - 25);
        d.ansicht->setTag(1);
    }
    d.Panel1->setTag(-1);
    d.Lage->setTag(-1);
    d.LageClick(this);
    Graph01->PaintBox1->setCursorId(crCross);
    d.Edit_BZ->setText(QString());
    Graph01->PaintBox1->setTag(451);
    d.Show();
}

void TZelPlan::SpeedButton23Click(TObject*)
{
    if (Timer2->tag() <= 0 || !DBTeile || !Graph01)
        return;
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    const int rows = ohne && ohne->Active() ? ohne->RecordCount() : 0;
    DBTeile->setHeight(element_list_height(rows, Graph01->height()));
    DBTeile->setTop(Graph01->top() + (Graph01->height() - Graph01->clientHeight()) + 30);
    DBTeile->setLeft(Screen->workAreaWidth() - 626);
    DBTeile->Show();
    DBTeile->Button2Click(this);
    NeuzeichnenClick(this);
}

void TZelPlan::Einstellungen2Click(TObject*)
{
    if (Einstellungen)
        Einstellungen->ShowModal();
}

void TZelPlan::BenutzerdefiniertesDrucken2Click(TObject*)
{
    if (druckoption)
        druckoption->Show();
}

void TZelPlan::Bearbeiter1Click(TObject*)
{
    if (!bearbeiter)
        return;
    bearbeiter->setCaption(lookup_text(32));
    bearbeiter->SpeedButton3->setCaption(lookup_text(327));
    bearbeiter->SpeedButton2->setCaption(lookup_text(328));
    bearbeiter->Show();
}

void TZelPlan::Arbeitspfad1Click(TObject*)
{
    if (pfadang)
        pfadang->ShowModal();
}

void TZelPlan::Benutzerdef1Click(TObject*)
{
    if (benutzerdefinierteES)
        benutzerdefinierteES->ShowModal();
}

void TZelPlan::Bearbeiten2Click(TObject*)
{
    if (projektstatik)
        projektstatik->Show();
}

void TZelPlan::Adresse1Click(TObject*)
{
    if (!adresse)
        return;
    adresse->Button1->setTag(1);
    adresse->ShowModal();
}
