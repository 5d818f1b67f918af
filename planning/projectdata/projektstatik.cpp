#include "projektstatik.h"

#include "ADODB.h"
#include "Anschrift.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DialogFont.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberField.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "adresse.h"
#include "datenmodul1.h"
#include "projektzwischen.h"
#include "zelmoradresse.h"
#include "zelmorbild.h"

#include <QFileInfo>

FormRef<Tprojektstatik> projektstatik;

namespace {

constexpr int label_left = 8;
constexpr int field_left = 150;
constexpr int field_width = 482;

TLabel* field_label(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* l = new TLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setCaption(caption);
    l->setBounds(label_left, top + 3, field_left - label_left - 4, 16);
    return l;
}

TEdit* field_edit(QWidget* parent, const char* name, int top, int maxLength)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setBounds(field_left, top, field_width, 22);
    e->setMaxLength(maxLength);
    return e;
}

TMemo* field_memo(QWidget* parent, const char* name, int top, int height)
{
    auto* m = new TMemo(parent);
    m->setObjectName(QString::fromUtf8(name));
    m->setBounds(field_left, top, field_width, height);
    m->setScrollBars(ssVertical);
    return m;
}

TToolButton* tool_button(TToolBar* bar, const char* name)
{
    auto* b = new TToolButton(bar);
    b->setObjectName(QString::fromUtf8(name));
    b->setShowHint(true);
    return b;
}

TMenuItem* add_menu_item(TMenuItem* parent, const char* name, const QString& caption)
{
    auto* item = new TMenuItem();
    item->setObjectName(QString::fromUtf8(name));
    item->setCaption(caption);
    parent->Add(item);
    return item;
}

QString program_folder_of_start()
{
    return WERBUNG ? WERBUNG->Edit1->text() : QString();
}

// Sets a tool button's hint and, since the bar shows captions, its caption.
void set_tool_text(TToolButton* b, const QString& text)
{
    b->setHint(text);
    b->setCaption(text);
}

void copy_memo(TMemo* to, const TMemo* from)
{
    to->lines().Assign(from->lines());
}

void copy_trimmed(TMemo* to, const TMemo* from)
{
    to->setText(Trim(from->text()));
}

bool construction_marked_changed()
{
    if (!Graph01 || !Graph01->StatusBar1)
        return false;
    const TStatusPanel* mark = Graph01->StatusBar1->Panels(0);
    return mark && !mark->text().isEmpty();
}

}

Tprojektstatik::Tprojektstatik()
{
    setObjectName(QStringLiteral("projektstatik"));
    setCaption(QStringLiteral("Projektangaben"));
    setClientWidth(field_left + field_width + 8);
    setClientHeight(640);
    build_menu();
    build_tools();
    build_fields();

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void Tprojektstatik::build_menu()
{
    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(24);
    ToolBar1->setAlign(alTop);
    ToolBar1->setShowCaptions(true);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Datei1 = add_menu_item(MainMenu1->Items(), "Datei1", QStringLiteral("&Datei"));
    Neu1 = add_menu_item(Datei1, "Neu1", QStringLiteral("&Neu"));
    ffnen1 = add_menu_item(Datei1, "ffnen1", QStringLiteral("Ö&ffnen << Projektbuch"));
    ffnenZwischenspeicher1 = add_menu_item(Datei1, "ffnenZwischenspeicher1", QStringLiteral("Öffnen << Z&wischenspeicher"));
    Speichern1 = add_menu_item(Datei1, "Speichern1", QStringLiteral("Speichern >> &Projektbuch"));
    SpeicherninZwischenspeicher1 =
        add_menu_item(Datei1, "SpeicherninZwischenspeicher1", QStringLiteral("Speichern >> &Zwischenspeicher"));
    Beenden1 = add_menu_item(Datei1, "Beenden1", QStringLiteral("Speichern und &Beenden"));
    Tools1 = add_menu_item(MainMenu1->Items(), "Tools1", QStringLiteral("&Tools"));
    Tools1->setVisible(false);
    Projektbuch1 = add_menu_item(Tools1, "Projektbuch1", QStringLiteral("Projektbuch"));
    ToolBar1->setMenu(MainMenu1);

    Neu1->OnClick = [this](TObject* s) { Neu1Click(s); };
    ffnenZwischenspeicher1->OnClick = [this](TObject* s) { ToolButton6Click(s); };
    Speichern1->OnClick = [this](TObject* s) { ToolButton7Click(s); };
    SpeicherninZwischenspeicher1->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    Beenden1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Projektbuch1->OnClick = [this](TObject* s) { ToolButton8Click(s); };
}

void Tprojektstatik::build_tools()
{
    ToolBar2 = new TToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setHeight(26);
    ToolBar2->setTop(24);
    ToolBar2->setAlign(alTop);
    ToolBar2->setShowCaptions(true);
    ToolBar2->setButtonWidth(84);

    ToolButton1 = tool_button(ToolBar2, "ToolButton1");
    ToolButton5 = tool_button(ToolBar2, "ToolButton5");
    ToolButton6 = tool_button(ToolBar2, "ToolButton6");
    ToolButton7 = tool_button(ToolBar2, "ToolButton7");
    ToolButton8 = tool_button(ToolBar2, "ToolButton8");
    ToolButton3 = tool_button(ToolBar2, "ToolButton3");
    ToolButton4 = tool_button(ToolBar2, "ToolButton4");
    set_tool_text(ToolButton1, QStringLiteral("Neu"));
    set_tool_text(ToolButton5, QStringLiteral(">>Zwischenspeicher"));
    set_tool_text(ToolButton6, QStringLiteral("<<Zwischenspeicher"));
    set_tool_text(ToolButton7, QStringLiteral(">>Projektbuch"));
    set_tool_text(ToolButton8, QStringLiteral("Projektbuch"));
    set_tool_text(ToolButton3, QStringLiteral("Anlage Kundenauftrag"));
    set_tool_text(ToolButton4, QStringLiteral("Auswahl Brandschutzleitfaden"));
    // The design pre-selection shows the attachment button, the fire case
    // the guide button.
    ToolButton3->setVisible(false);
    ToolButton4->setVisible(false);
    ToolBar2->arrange();

    ToolButton1->OnClick = [this](TObject* s) { Neu1Click(s); };
    ToolButton5->OnClick = [this](TObject* s) { ToolButton5Click(s); };
    ToolButton6->OnClick = [this](TObject* s) { ToolButton6Click(s); };
    ToolButton7->OnClick = [this](TObject* s) { ToolButton7Click(s); };
    ToolButton8->OnClick = [this](TObject* s) { ToolButton8Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton4->OnClick = [this](TObject* s) { ToolButton4Click(s); };
}

void Tprojektstatik::build_fields()
{
    int top = 58;
    Label10 = field_label(this, "Label10", QStringLiteral("Projekt-Nr"), top);
    Edit1 = field_edit(this, "Edit1", top, 15);
    top += 26;
    Label3 = field_label(this, "Label3", QStringLiteral("Projekt"), top);
    Edit1a = field_edit(this, "Edit1a", top, 60);
    top += 26;
    Label4 = field_label(this, "Label4", QStringLiteral("Baugruppe"), top);
    Edit2 = field_edit(this, "Edit2", top, 60);
    top += 30;
    Label5 = field_label(this, "Label5", QStringLiteral("Firma"), top);
    Memo10 = field_memo(this, "Memo10", top, 50);
    top += 54;
    Label6 = field_label(this, "Label6", QStringLiteral("Auftrag"), top);
    Memo12 = field_memo(this, "Memo12", top, 50);
    top += 54;
    Label2 = field_label(this, "Label2", QStringLiteral("Bearbeiter"), top);
    Memo13 = field_memo(this, "Memo13", top, 50);
    top += 54;
    Label1 = field_label(this, "Label1", QStringLiteral("Absender"), top);
    Memo1a = field_memo(this, "Memo1a", top, 96);
    Memo1a->setReadOnly(true);
    Memo1a->setColor(clBtnFace);
    Memo1a->setTabStop(false);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Ändern"));
    Button1->setBounds(label_left, top + 24, 90, 24);
    top += 100;
    Label7 = field_label(this, "Label7", QStringLiteral("Bemerkungen zum Projekt"), top);
    Memo7 = field_memo(this, "Memo7", top, 50);
    top += 54;
    Label8 = field_label(this, "Label8", QStringLiteral("Aktennotiz"), top);
    Memo6 = field_memo(this, "Memo6", top, 50);
    top += 54;
    Label9 = field_label(this, "Label9", QStringLiteral("Anmerkungen zur Berechnung"), top);
    Memo5 = field_memo(this, "Memo5", top, 50);
    top += 56;

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QString());
    Panel1->setAlignment(taLeftJustify);
    Panel1->setBevelOuter(bvLowered);
    Panel1->setBounds(label_left, top, field_left + field_width - 194 - label_left, 24);
    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("Speichern und Beenden"));
    SpeedButton1->setBounds(field_left + field_width - 190, top, 190, 24);

    MemoX = new TMemo(this);
    MemoX->setObjectName(QStringLiteral("MemoX"));
    MemoX->setWordWrap(false);
    MemoX->setVisible(false);

    for (TEdit* e : {Edit1, Edit1a}) {
        e->OnKeyPress = [this](TObject* s, QChar& k) { Edit1aKeyPress(s, k); };
        explain_separator_keys(e);
    }
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

QString Tprojektstatik::sender_template_path()
{
    const QString program = program_folder_of_start();
    const QString own = user_file(program, QStringLiteral("Data/pontix11.qxr"), UserFileAccess::Read);
    return QFileInfo::exists(own) ? own : user_file(program, QStringLiteral("Data/pontix11n.qxr"), UserFileAccess::Read);
}

QString Tprojektstatik::sender_template_write_path()
{
    return user_file(program_folder_of_start(), QStringLiteral("Data/pontix11.qxr"), UserFileAccess::Write);
}

QString Tprojektstatik::editor_entry_path(UserFileAccess access)
{
    return user_file(program_folder_of_start(), QStringLiteral("Individuelle Daten/bearb.qxr"), access);
}

void Tprojektstatik::set_texts()
{
    setCaption(lookup_text(643));
    Label3->setCaption(lookup_text(311));
    Label4->setCaption(lookup_text(26));
    Label5->setCaption(lookup_text(97));
    Label6->setCaption(lookup_text(472));
    Label2->setCaption(lookup_text(32));
    Label1->setCaption(lookup_text(339));
    Label7->setCaption(lookup_text(40));
    Label8->setCaption(lookup_text(475));
    Label9->setCaption(lookup_text(17));
    const QString clipboard = lookup_text(644);
    const QString book = lookup_text(341);
    set_tool_text(ToolButton1, lookup_text(326));
    set_tool_text(ToolButton5, QStringLiteral(">>") + clipboard);
    set_tool_text(ToolButton6, QStringLiteral("<<") + clipboard);
    set_tool_text(ToolButton7, QStringLiteral(">>") + book);
    set_tool_text(ToolButton8, book);
    set_tool_text(ToolButton3, lookup_text(1420));
    set_tool_text(ToolButton4, lookup_text(368) + QLatin1Char(' ') + lookup_text(665));
    Label10->setCaption(lookup_text(471));
    SpeedButton1->setCaption(lookup_text(645));
    Button1->setCaption(lookup_text(366));
    Datei1->setCaption(lookup_text(55));
    Neu1->setCaption(lookup_text(326));
    ffnen1->setCaption(lookup_text(327) + QStringLiteral(" << ") + book);
    ffnenZwischenspeicher1->setCaption(lookup_text(327) + QStringLiteral(" << ") + clipboard);
    Speichern1->setCaption(lookup_text(328) + QStringLiteral(" >> ") + book);
    SpeicherninZwischenspeicher1->setCaption(lookup_text(328) + QStringLiteral(" >> ") + clipboard);
    Beenden1->setCaption(lookup_text(645));
    Projektbuch1->setCaption(book);
    ToolBar2->arrange();
    // Attaching the menu again rebuilds the bar with the new captions.
    ToolBar1->setMenu(nullptr);
    ToolBar1->setMenu(MainMenu1);
}

void Tprojektstatik::FormActivate(TObject*)
{
    apply_dialog_font({this, ToolBar1});
    set_texts();
    if (Memo13->lines().Count() == 0 && QFileInfo::exists(editor_entry_path()))
        Memo13->lines().LoadFromFile(editor_entry_path());
    if (fixed_point()) {
        ToolButton3->setVisible(false);
        ToolButton4->setVisible(false);
    } else {
        ToolButton4->setVisible(ZelPlan && ZelPlan->feuer->tag() == 1);
    }
    ToolBar2->arrange();
}

void Tprojektstatik::FormClose(TObject*, TCloseAction&)
{
    // The editor's title always names the statics project, whichever
    // header form closes.
    if (!Graph01 || !projektstatik)
        return;
    Graph01->Panel34->setCaption(projektstatik->Edit1->text() + QStringLiteral(" ") + projektstatik->Edit1a->text() +
                                 QStringLiteral(" - ") + projektstatik->Panel1->caption());
}

void Tprojektstatik::Neu1Click(TObject*)
{
    Edit1a->Clear();
    Edit1->Clear();
    Edit2->Clear();
    // Without a template file the load raises the file error and nothing
    // further is emptied.
    TStringList sender;
    sender.LoadFromFile(sender_template_path());
    if (druckoption)
        druckoption->Memo2->lines().Assign(sender);
    Memo1a->lines().Assign(sender);
    if (Anschrift && zelmoradresse)
        Anschrift->RadioGroup1->setItemIndex(zelmoradresse->branch_of(sender.list(), 0));
    Memo12->Clear();
    Memo13->Clear();
    if (QFileInfo::exists(editor_entry_path()))
        Memo13->lines().LoadFromFile(editor_entry_path());
    Memo10->Clear();
    Memo5->Clear();
    Memo6->Clear();
    Memo7->Clear();
}

void Tprojektstatik::ToolButton5Click(TObject*)
{
    Tprojektzwischen* z = projektzwischen;
    z->Edit1->setText(Edit1->text());
    z->Edit1a->setText(Edit1a->text());
    z->Edit2->setText(Edit2->text());
    for (auto [to, from] : {std::pair{z->Memo1a, Memo1a}, {z->Memo12, Memo12}, {z->Memo13, Memo13},
                            {z->Memo10, Memo10}, {z->Memo5, Memo5}, {z->Memo6, Memo6}, {z->Memo7, Memo7}})
        copy_memo(to, from);
}

void Tprojektstatik::ToolButton6Click(TObject*)
{
    const Tprojektzwischen* z = projektzwischen;
    Edit1->setText(Trim(z->Edit1->text()));
    Edit1a->setText(Trim(z->Edit1a->text()));
    Edit2->setText(Trim(z->Edit2->text()));
    copy_memo(Memo1a, z->Memo1a);
    copy_trimmed(Memo7, z->Memo7);
    if (fixed_point()) {
        // The fixed-point headers keep their own file note and calculation
        // remarks, and take firm, order and editor as they are.
        copy_memo(Memo12, z->Memo12);
        copy_memo(Memo13, z->Memo13);
        copy_memo(Memo10, z->Memo10);
        return;
    }
    copy_trimmed(Memo12, z->Memo12);
    copy_trimmed(Memo13, z->Memo13);
    copy_trimmed(Memo10, z->Memo10);
    copy_trimmed(Memo5, z->Memo5);
    copy_trimmed(Memo6, z->Memo6);
}

void Tprojektstatik::ToolButton7Click(TObject*)
{
    TADOQuery* book = DataModule1->ADOQuery_BE_AD;
    book->Close();
    book->setSQL(project_book::sorted_statement());
    book->Open();
    book->Append();
    const std::pair<const char*, QString> values[] = {
        {"Kundennummer", Edit1->text()}, {"Projekt", Edit1a->text()}, {"Baugruppe", Edit2->text()},
        {"Firma", Memo10->text()},       {"Auftrag", Memo12->text()}, {"Erstellt", Memo13->text()},
        {"Bemerkungen", Memo7->text()},  {"Aktennotiz", Memo6->text()}, {"Anmerkungen", Memo5->text()}};
    for (const auto& [field, value] : values)
        book->FieldByName(QString::fromUtf8(field)).setAsString(value);
    book->Post();
    Application->MessageBox(lookup_text(403), QString(), MB_OK);
    adresse->Button2Click(this);
    book->Close();
}

void Tprojektstatik::ToolButton8Click(TObject*)
{
    adresse->Button1->setTag(header_code());
    adresse->ShowModal();
}

void Tprojektstatik::ToolButton3Click(TObject*)
{
    zelmorbild->ShowModal();
}

void Tprojektstatik::ToolButton4Click(TObject*)
{
    BSLF->ShowModal();
}

void Tprojektstatik::Button1Click(TObject*)
{
    Anschrift->setTag(header_code());
    Anschrift->ShowModal();
}

bool Tprojektstatik::save_project()
{
    // The statics "Speichern" sets Panel1 after a successful save and the
    // save clears the editor's change mark; a cancelled dialog leaves both.
    ZelPlan->Speichern2Click(this);
    return !Panel1->caption().isEmpty() && !construction_marked_changed();
}

void Tprojektstatik::SpeedButton1Click(TObject*)
{
    // A failed save raises its error and leaves the window open; a
    // cancelled one is said so, since the user asked to save.
    if (!save_project()) {
        Application->MessageBox(lookup_text(873), lookup_text(360), MB_OK | MB_ICONWARNING);
        return;
    }
    Close();
}

void Tprojektstatik::Edit1aKeyPress(TObject*, QChar& Key)
{
    if (Key == QLatin1Char('_') || Key == QLatin1Char(';') || Key == QLatin1Char(':'))
        Key = QChar();
}
