/*
 * Builds the window for the sender lines and the print switches, loads the switches from the
 * database and saves both. A one-second timer waits for the working database connection and then
 * loads the switches once. The check boxes hold the live state, and other windows such as the
 * print dialog set some of them directly. Saving writes the sender file first and the switch row
 * second, and undoes both when the second step fails, so the two stores change together.
 */
#include "Druckop.h"

#include "ADODB.h"
#include "Anschrift.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "WholeFile.h"
#include "datenmodul1.h"
#include "projektstatik.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>

#include <algorithm>

FormRef<Tdruckoption> druckoption;

namespace {

QImage druckop_glyph(QStyle::StandardPixmap which)
{
    const QStyle* style = QApplication::style();
    return style ? style->standardIcon(which).pixmap(22, 22).toImage() : QImage();
}

// The row argument counts cells, two to a line, filled left to right. Cell 7 lands at x = 12 + 1 *
// 196 = 208 and y = 20 + 3 * 22 = 86, cell 8 at x = 12 one line lower.
TCheckBox* druckop_switch(TGroupBox* box, const char* name, const QString& caption, int row, bool checked,
                          bool visible, bool enabled)
{
    auto* c = new TCheckBox(box);
    c->setObjectName(QString::fromLatin1(name));
    c->setCaption(caption);
    c->setBounds(12 + (row % 2) * 196, 20 + (row / 2) * 22, 190, 20);
    c->setChecked(checked);
    c->setVisible(visible);
    c->setEnabled(enabled);
    return c;
}

// The sender file as it was before a save, to put back when the save fails.
struct DruckopFileBackup {
    // Tells an empty file from no file at all: both have empty bytes, but the first is written
    // back empty and the second is restored by deletion.
    bool existed = false;
    QByteArray bytes;
};

DruckopFileBackup druckop_backup(const QString& path)
{
    DruckopFileBackup b;
    QFile f(path);
    if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly)) {
        b.existed = true;
        b.bytes = f.readAll();
    }
    return b;
}

// Undoes a sender file save from its backup. The result of writing back is dropped, since the
// caller is already reporting the failure that led here.
void druckop_restore(const QString& path, const DruckopFileBackup& b)
{
    if (!b.existed) {
        QFile::remove(path);
        return;
    }
    (void)write_file_whole(path, b.bytes);
}

}

Tdruckoption::Tdruckoption()
{
    setObjectName(QStringLiteral("druckoption"));
    setCaption(QStringLiteral("Einstellungen Absender"));
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setClientWidth(424);
    setClientHeight(346);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setCaption(QString());
    Panel2->setBounds(0, 0, 424, 36);
    Panel2->setAlign(alTop);

    RadioButton1 = new TRadioButton(Panel2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setVisible(false);

    RadioButton2 = new TRadioButton(Panel2);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setCaption(QStringLiteral("Zelmor - Anschrift"));
    RadioButton2->setBounds(10, 8, 220, 20);
    RadioButton2->setChecked(true);

    SpeedButton1 = new TSpeedButton(Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCaption(QStringLiteral("Logo"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setBounds(424 - 8 - 90, 5, 90, 26);
    SpeedButton1->setVisible(false);

    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setColor(clBtnFace);
    Memo2->setWordWrap(false);
    Memo2->plainTextEdit()->setFrameShape(QFrame::NoFrame);
    Memo2->setBounds(16, 46, 290, 96);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Ändern"));
    Button1->setBounds(316, 46, 100, 25);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("Druckausgaben"));
    GroupBox1->setBounds(8, 150, 408, 150);
    // While this box is hidden, none of the switches below shows, whatever its own visible flag
    // says. They still carry the state that is loaded, saved and set from the print dialog.
    GroupBox1->setVisible(false);

    CheckBox1 = druckop_switch(GroupBox1, "CheckBox1", QStringLiteral("Deckblatt"), 0, true, false, true);
    CheckBox2 = druckop_switch(GroupBox1, "CheckBox2", QStringLiteral("Moment und Biegelienie"), 1, true, false, true);
    CheckBox3 = druckop_switch(GroupBox1, "CheckBox3", QStringLiteral("Belastung der Befestigungen"), 2, true, false,
                               true);
    CheckBox4 = druckop_switch(GroupBox1, "CheckBox4", QStringLiteral("Ankerberechnung"), 3, true, false, true);
    CheckBox5 = druckop_switch(GroupBox1, "CheckBox5", QStringLiteral("Systemdaten"), 4, true, false, true);
    CheckBox6 = druckop_switch(GroupBox1, "CheckBox6", QStringLiteral("Bemerkungen zum Bauvorhaben"), 5, true, false,
                               true);
    CheckBox7 = druckop_switch(GroupBox1, "CheckBox7", QStringLiteral("Anmerkungen (Systemdaten)"), 6, true, false,
                               true);
    CheckBox8 = druckop_switch(GroupBox1, "CheckBox8", QStringLiteral("Ausdruck in Farbe"), 7, false, true, false);
    CheckBoxBerechnen = druckop_switch(GroupBox1, "CheckBoxBerechnen", QStringLiteral("Vor dem Drucken berechnen"), 8,
                                       true, true, false);
    CheckBox9 = druckop_switch(GroupBox1, "CheckBox9", QStringLiteral("Vektorisiertes Bild"), 9, true, true, false);
    CheckBox10 = druckop_switch(GroupBox1, "CheckBox10", QStringLiteral("Unterschrift"), 10, true, true, true);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QString());
    Panel1->setBounds(0, 346 - 42, 424, 42);
    Panel1->setAlign(alBottom);

    SpeedButton3 = new TSpeedButton(Panel1);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setHint(QStringLiteral("Beenden ohne Speichern"));
    SpeedButton3->setShowHint(true);
    SpeedButton3->setBounds(424 - 8 - 44, 6, 44, 30);

    SpeedButton2 = new TSpeedButton(Panel1);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setHint(QStringLiteral("Speichern + Beenden"));
    SpeedButton2->setShowHint(true);
    SpeedButton2->setBounds(424 - 8 - 44 - 6 - 44, 6, 44, 30);

    // Read as numbers by the element drawing on the printer canvas.
    Panel8 = new TPanel(Panel1);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setCaption(QStringLiteral("Panel8"));
    Panel8->setBounds(8, 6, 60, 30);
    Panel8->setVisible(false);

    Panel9 = new TPanel(Panel1);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setCaption(QStringLiteral("Panel9"));
    Panel9->setBounds(72, 6, 60, 30);
    Panel9->setVisible(false);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Runs from construction on, so the switches load even if this window is never shown.
    Timer1->setEnabled(true);

    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // The two glyphs are the style's icons, whose first load costs more than
    // the rest of this window: the start resets the window without showing
    // it, so they are drawn when it first shows.
    OnShow = [this](TObject*) {
        if (glyphsDrawn_)
            return;
        glyphsDrawn_ = true;
        SpeedButton3->setGlyph(druckop_glyph(QStyle::SP_DialogCancelButton));
        SpeedButton2->setGlyph(druckop_glyph(QStyle::SP_DialogSaveButton));
    };

    // Centred across the screen, near its top.
    setPosition(poDesigned);
    // Half the free width goes to the left: a screen of 1920 and a window of 424 give 748. A
    // window wider than the screen starts at 0 instead of a negative position.
    setLeft(std::max(0, (Screen->width() - width()) / 2));
    setTop(90);
}

// The order is the storage layout: the entry at index i belongs to column Z(i + 3), so CheckBox1
// is Z3 and CheckBoxBerechnen is Z11. Loading and saving both rely on it, and reordering or
// inserting an entry would give existing rows another meaning. CheckBox9 and CheckBox10 are not
// stored.
std::vector<TCheckBox*> Tdruckoption::stored_switches() const
{
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8, CheckBoxBerechnen};
}

// Until the connection is up, each tick returns early and leaves the timer running for another
// try.
void Tdruckoption::Timer1Timer(TObject*)
{
    // The stored switches, once the working database is there.
    if (!DataModule1 || !DataModule1->ADOConnection_BE->Connected())
        return;
    // One load: a table that cannot be read shows its error once rather
    // than at every tick.
    Timer1->setEnabled(false);
    TADOQuery* q = DataModule1->ADOQuery_BE_TROP;
    q->Open();
    q->First();
    const bool empty = q->RecordCount() == 0;
    const std::vector<TCheckBox*> switches = stored_switches();
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const QString field = QStringLiteral("Z%1").arg(i + 3);
        // An empty table switches everything off, including the boxes the constructor checked. The
        // test for empty comes first, so no field is read without a row. Any value other than 0
        // counts as on.
        switches[i]->setChecked(!empty && q->FieldByName(field).AsFloat() != 0);
    }
    q->Close();
}

void Tdruckoption::FormActivate(TObject*)
{
    // Replaces the taller height from the constructor. This and the looked-up texts are set again
    // at each activation, so changes made to them in between do not last.
    setHeight(210);
    setCaption(lookup_text(339));
    RadioButton2->setCaption(QStringLiteral("Zelmor ") + lookup_text(565));
    Button1->setCaption(lookup_text(366));
    SpeedButton3->setHint(lookup_text(561));
    SpeedButton2->setHint(lookup_text(645));
}

void Tdruckoption::Button1Click(TObject*)
{
    if (!Anschrift)
        return;
    Anschrift->setTag(0);
    Anschrift->ShowModal();
}

void Tdruckoption::SpeedButton1Click(TObject*)
{
    // The tag remembers which caption is showing: from 0 a click sets text 990 and tag 1, and the
    // next click sets text 989 and tag 0.
    if (SpeedButton1->tag() == 0) {
        SpeedButton1->setCaption(lookup_text(990));
        SpeedButton1->setTag(1);
    } else {
        SpeedButton1->setCaption(lookup_text(989));
        SpeedButton1->setTag(0);
    }
}

// Returns true only after the file is written and the transaction committed. Each failure shows
// its reason and returns false.
bool Tdruckoption::save()
{
    // Returns false itself, so a failing step can report and leave in one statement.
    const auto refuse = [this](const QString& why) {
        Application->MessageBox(lookup_text(1271) + QStringLiteral("\r\n\r\n") + why,
                                caption(), MB_OK | MB_ICONERROR);
        return false;
    };

    // The sender lines first: the file is replaced only when it was written
    // whole, so a failure leaves the old one and the stored switches.
    const QString path = Tprojektstatik::sender_template_write_path();
    // Must be read before the write below, because a later database failure needs the old
    // contents.
    const DruckopFileBackup before = druckop_backup(path);
    try {
        Memo2->lines().SaveToFile(path);
    } catch (const Exception& e) {
        return refuse(e.message());
    }

    // Then the one row of switches, replaced in one transaction; when that
    // fails the sender file is put back as it was.
    TADOConnection* db = DataModule1->ADOConnection_BE;
    TADOQuery* q = DataModule1->ADOQuery_BE_TROP;
    // Set only once BeginTrans has returned, so a failure before that point does not roll back a
    // transaction this save never started.
    bool began = false;
    try {
        q->Close();
        db->BeginTrans();
        began = true;
        q->Open();
        q->First();
        // Clears the table down to no rows, however many it held, so that the row appended next is
        // the only one and the one the load reads.
        while (q->RecordCount() > 0)
            q->Delete();
        q->Append();
        // Z2 is written as 0 and lies outside the switches, whose columns start at Z3.
        q->FieldByName(QStringLiteral("Z2")).setAsFloat(0);
        const std::vector<TCheckBox*> switches = stored_switches();
        for (std::size_t i = 0; i < switches.size(); ++i)
            q->FieldByName(QStringLiteral("Z%1").arg(i + 3)).setAsFloat(switches[i]->checked() ? 1 : 0);
        q->Post();
        q->Close();
        db->CommitTrans();
    } catch (const Exception& e) {
        // A failure between Append and Post leaves an unfinished row in the query, which is
        // dropped before the query closes and the transaction rolls back.
        if (q->State() == dsInsert || q->State() == dsEdit)
            q->Cancel();
        q->Close();
        // The connection is asked as well, since a failed commit may already have ended the
        // transaction.
        if (began && db->InTransaction())
            db->RollbackTrans();
        druckop_restore(path, before);
        return refuse(e.message());
    }
    return true;
}

void Tdruckoption::SpeedButton2Click(TObject*)
{
    // Closes only after a successful save, so after a refusal the window stays open with the
    // entries for another try.
    if (save())
        Close();
}

// Closes without writing anything. The edited lines and switches are not reset here.
void Tdruckoption::SpeedButton3Click(TObject*)
{
    Close();
}
