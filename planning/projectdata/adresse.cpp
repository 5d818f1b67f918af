#include "adresse.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Classes.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DialogFont.h"
#include "Dialogs.h"
#include "FoundationRoutines.h"
#include "NumberField.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "datenmodul1.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"

#include "Files.h"
#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FormRef<Tadresse> adresse;

namespace {

TADOQuery* book()
{
    return DataModule1->ADOQuery_BE_AD;
}

template <class T>
T* bound(QWidget* parent, const char* name, const char* field, int left, int top, int width, int height)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromUtf8(name));
    c->setDataSource(DataModule1->ADODataSource_BE_AD);
    c->setDataField(QString::fromUtf8(field));
    c->setBounds(left, top, width, height);
    return c;
}

TLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* l = new TLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setCaption(QString::fromUtf8(caption));
    l->setBounds(left, top, 110, 16);
    return l;
}

// Blanks and control characters off the start only.
QString trim_start(const QString& s)
{
    return TrimLeft(s);
}

}

Tadresse::Tadresse()
{
    setObjectName(QStringLiteral("adresse"));
    setCaption(QStringLiteral("Projektbuch"));
    setClientWidth(640);
    setClientHeight(475);

    SpeedButton1 = new TSpeedButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("Projektbuch speichern"));
    SpeedButton1->setBounds(8, 6, 150, 24);
    SpeedButton2 = new TSpeedButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setCaption(QStringLiteral("Projektbuch laden"));
    SpeedButton2->setBounds(162, 6, 150, 24);
    Label6 = label(this, "Label6", "Projekt-Nr.", 330, 10);
    DBEdit1 = bound<TDBEdit>(this, "DBEdit1", "Kundennummer", 440, 6, 190, 22);
    DBEdit1->setMaxLength(15);

    Label1 = label(this, "Label1", "Projekt", 8, 40);
    DBEdit2 = bound<TDBEdit>(this, "DBEdit2", "Projekt", 120, 36, 510, 22);
    DBEdit2->setMaxLength(60);
    Label2 = label(this, "Label2", "Baugruppe", 8, 66);
    DBEdit3 = bound<TDBEdit>(this, "DBEdit3", "Baugruppe", 120, 62, 510, 22);
    Label3 = label(this, "Label3", "Firma", 8, 92);
    DBMemo3 = bound<TDBMemo>(this, "DBMemo3", "Firma", 120, 88, 510, 50);
    DBMemo3->setMaxLength(135);
    Label5 = label(this, "Label5", "Auftrag", 8, 146);
    DBMemo1 = bound<TDBMemo>(this, "DBMemo1", "Auftrag", 120, 142, 510, 50);
    DBMemo1->setMaxLength(135);
    Label4 = label(this, "Label4", "Bearbeiter", 8, 200);
    DBMemo2 = bound<TDBMemo>(this, "DBMemo2", "Erstellt", 120, 196, 510, 50);
    DBMemo2->setMaxLength(135);
    DBMemo4 = bound<TDBMemo>(this, "DBMemo4", "Bemerkungen", 0, 0, 10, 10);
    DBMemo5 = bound<TDBMemo>(this, "DBMemo5", "Aktennotiz", 0, 0, 10, 10);
    DBMemo6 = bound<TDBMemo>(this, "DBMemo6", "Anmerkungen", 0, 0, 10, 10);
    for (TDBMemo* m : {DBMemo4, DBMemo5, DBMemo6})
        m->setVisible(false);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DataModule1->ADODataSource_BE_AD);
    DBGrid1->setBounds(8, 254, 624, 176);
    const std::tuple<const char*, int, TAlignment> columns[] = {
        {"Kundennummer", 150, taRightJustify}, {"Projekt", 200, taLeftJustify}, {"Baugruppe", 250, taLeftJustify}};
    for (const auto& [field, width, align] : columns) {
        TColumn& c = DBGrid1->Columns.Add();
        c.FieldName = QString::fromUtf8(field);
        c.Width = width;
        c.Alignment = align;
        c.Title.Caption = QString::fromUtf8(field);
    }

    DBNavigator1 = new TDBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataSource(DataModule1->ADODataSource_BE_AD);
    DBNavigator1->setVisibleButtons(nbAllButtons & ~nav_button(nbRefresh));
    DBNavigator1->setBounds(8, 440, 240, 26);
    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("Auto speichern"));
    Button2->setVisible(false);
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Ins Projekt übernehmen"));
    Button1->setHint(QStringLiteral("Daten in aktuelle Berechnung übernehmen"));
    Button1->setBounds(440, 440, 190, 26);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->DefaultExt = QStringLiteral("prb");
    OpenDialog1 = new TOpenDialog(this);

    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    DBEdit1->OnKeyPress = [this](TObject* s, QChar& k) { DBEdit1KeyPress(s, k); };
    explain_separator_keys(DBEdit1);
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

QString Tadresse::backup_path(UserFileAccess access)
{
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : QString();
    return user_file(program, QStringLiteral("Individuelle Daten/projektbuch.prb"), access);
}

void Tadresse::open_sorted()
{
    book()->Close();
    book()->setSQL(project_book::sorted_statement());
    book()->Open();
}

std::vector<ProjectBookEntry> Tadresse::entries()
{
    std::vector<ProjectBookEntry> list;
    if (!book()->Active())
        open_sorted();
    const auto& names = project_book::column_names();
    for (book()->First(); !book()->Eof(); book()->Next()) {
        ProjectBookEntry e;
        for (int i = 0; i < project_book::value_count; ++i)
            e.values[i] = book()->FieldByName(names[i]).AsString();
        list.push_back(e);
    }
    return list;
}

void Tadresse::replace_book(const std::vector<ProjectBookEntry>& entries)
{
    TADOConnection* pro = DataModule1->ADOConnection_PRO;
    book()->Close();
    pro->BeginTrans();
    try {
        pro->Execute(QStringLiteral("delete from projektbuch"));
        open_sorted();
        const auto& names = project_book::column_names();
        for (const ProjectBookEntry& e : entries) {
            book()->Append();
            for (int i = 0; i < project_book::value_count; ++i)
                book()->FieldByName(names[i]).setAsString(e.values[i]);
            book()->Post();
        }
        pro->CommitTrans();
    } catch (...) {
        pro->RollbackTrans();
        open_sorted();
        throw;
    }
    open_sorted();
}

void Tadresse::write_file(const QString& path)
{
    TStringList lines;
    for (const QString& l : project_book::write_file(entries()))
        lines.Add(l);
    lines.SaveToFile(path);
}

void Tadresse::FormActivate(TObject*)
{
    apply_dialog_font({this, DBGrid1});
    open_sorted();
    if (book()->RecordCount() == 0 && QFileInfo::exists(backup_path())) {
        TStringList lines;
        lines.LoadFromFile(backup_path());
        const auto r = project_book::read_backup(lines.list());
        if (r.ok)
            replace_book(r.entries);
    }
    setCaption(lookup_text(341));
    SpeedButton1->setCaption(lookup_text(468));
    SpeedButton2->setCaption(lookup_text(470));
    Label6->setCaption(lookup_text(311) + QStringLiteral("-Nr."));
    Label1->setCaption(lookup_text(311));
    Label2->setCaption(lookup_text(26));
    Label3->setCaption(lookup_text(97));
    Label5->setCaption(lookup_text(472));
    Label4->setCaption(lookup_text(32));
    DBGrid1->Columns.Items(0).Title.Caption = lookup_text(311) + QStringLiteral("-Nr.");
    DBGrid1->Columns.Items(1).Title.Caption = lookup_text(311);
    DBGrid1->Columns.Items(2).Title.Caption = lookup_text(26);
    const QString filter = lookup_text(341) + QStringLiteral("*.prb|*.prb");
    SaveDialog1->Filter = filter;
    OpenDialog1->Filter = filter;
    Button2->setCaption(lookup_text(328));
    Button1->setCaption(lookup_text(478));
    Button1->setHint(lookup_text(1467));
}

void Tadresse::FormClose(TObject*, TCloseAction&)
{
    book()->Close();
}

void Tadresse::SpeedButton1Click(TObject*)
{
    book()->Close();
    const bool chosen = SaveDialog1->Execute();
    open_sorted();
    if (chosen)
        write_file(SaveDialog1->FileName);
}

void Tadresse::ensure_user_book_copy()
{
    const QString copy = user_data_folder() + QStringLiteral("/pontix_PRO.db");
    if (QFileInfo::exists(copy))
        return;
    const QString program = WERBUNG ? WERBUNG->Edit1->text() : QString();
    QDir().mkpath(user_data_folder());
    // Copied whole: a cut copy would open as a damaged project book.
    copy_file_quiet(program + QStringLiteral("/DBPontix_3/pontix_PRO.db"), copy);
}

void Tadresse::SpeedButton2Click(TObject*)
{
    ensure_user_book_copy();
    book()->Close();
    const bool chosen = OpenDialog1->Execute();
    open_sorted();
    if (!chosen)
        return;
    // The whole file is read and checked first: a damaged file leaves the
    // book as it was.
    const auto refuse = [this](const QString& why) {
        QString text = lookup_text(945) + QStringLiteral(":\r\n") + OpenDialog1->FileName;
        if (!why.isEmpty())
            text += QStringLiteral("\r\n\r\n") + why;
        Application->MessageBox(text, lookup_text(354), MB_OK | MB_ICONERROR);
    };
    TStringList lines;
    try {
        lines.LoadFromFile(OpenDialog1->FileName);
    } catch (const EInOutError&) {
        refuse(QString());
        return;
    }
    const auto r = project_book::read_file(lines.list());
    if (!r.ok) {
        refuse(r.error);
        return;
    }
    replace_book(r.entries);
}

void Tadresse::Button2Click(TObject*)
{
    if (!book()->Active())
        open_sorted();
    if (book()->RecordCount() == 0)
        return;
    write_file(backup_path(UserFileAccess::Write));
}

void Tadresse::Button1Click(TObject*)
{
    Tprojektstatik* target = nullptr;
    switch (Button1->tag()) {
    case 1: target = projektstatik; break;
    case 2: target = projektLBogen1; break;
    case 3: target = projektUBogen; break;
    case 4: target = projektaxial1; break;
    case 5: target = projektFP1; break;
    default: return;
    }
    if (!target || !book()->Active() || book()->IsEmpty())
        return;
    const auto value = [](const char* f) { return book()->FieldByName(QString::fromUtf8(f)).AsString(); };
    target->Edit1->setText(Trim(value("Kundennummer")));
    target->Edit1a->setText(Trim(value("Projekt")));
    target->Edit2->setText(Trim(value("Baugruppe")));
    target->Memo10->setText(trim_start(value("Firma")));
    target->Memo12->setText(trim_start(value("Auftrag")));
    target->Memo13->setText(trim_start(value("Erstellt")));
    target->Memo7->setText(trim_start(value("Bemerkungen")));
    if (Button1->tag() == 1) {
        target->Memo6->setText(trim_start(value("Aktennotiz")));
        target->Memo5->setText(trim_start(value("Anmerkungen")));
    }
}

void Tadresse::DBEdit1KeyPress(TObject*, QChar& Key)
{
    if (Key == QLatin1Char('_') || Key == QLatin1Char(';') || Key == QLatin1Char(':'))
        Key = QChar();
}
