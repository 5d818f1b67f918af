/*
 * Builds the settings dialog and carries its values between the controls, a UserSettings value and
 * the settings file. current_settings and apply_settings are the two directions of that exchange,
 * and saving, loading and cancelling all go through them. The language takes a path of its own:
 * Panel9's caption holds its index as text, the yellow panel shows it, and auswahl_Land switches
 * the windows. FormActivate records the state that BitBtn2Click later puts back, so it has to run
 * before a cancel can restore anything.
 */
#include "Einstellungen.h"

#include "Auswahl_landu.h"
#include "DialogHost.h"
#include "SysUtils.h"

#include "FlagPictures.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include <QCoreApplication>

FormRef<TEinstellungen> Einstellungen;

namespace {

const QString padding(20, QLatin1Char(' '));

// The position is fixed except for the top edge, so a box that belongs elsewhere, such as
// CheckBox8 inside Panel_Aero, gets its bounds set again by the caller.
TCheckBox* check_box(QWidget* parent, const char* name, const QString& caption, int top, bool checked)
{
    auto* box = new TCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCaption(caption);
    box->setBounds(16, top, 430, 19);
    box->setChecked(checked);
    return box;
}

// The name must begin with the five letters "Panel", because build_language_panels cuts them off
// to name the flag image. The flag is a country code, not a language code: English uses "GB" and
// Czech "CZ". The caption is read as UTF-8.
struct LanguagePanel {
    const char* name;
    const char* caption;
    const char* flag;
};

// In the order of the settings' language index.
const LanguagePanel language_panels[] = {
    {"Panel_DE", "Deutsch", "DE"},     {"Panel_EN", "English", "GB"},   {"Panel_PL", "Polski", "PL"},
    {"Panel_RU", "Pусский", "RU"},     {"Panel_FR", "Français", "FR"},  {"Panel_CZ", "Čeština", "CZ"},
    {"Panel_HU", "Magyar", "HU"},      {"Panel_SP", "Español", "ES"},   {"Panel_LV", "Latviešu", "LV"},
    {"Panel_IT", "Italiano", "IT"},    {"Panel_SLOWAKEI", "Sloven\u010dina", "SK"},
    {"Panel_SLOWENIEN", "Sloven\u0161\u010dina", "SI"}};

}

// The checks and positions set here are also the starting values that current_settings returns
// until a file is read. The event handlers are attached last, so nothing set up here can reach one
// while later controls are still uninitialised pointers.
TEinstellungen::TEinstellungen()
{
    setObjectName(QStringLiteral("Einstellungen"));
    setCaption(QStringLiteral("Einstellungen"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(470);
    setClientHeight(520);

    // CheckBox1 and CheckBox2 are fixed on and take no part in current_settings. CheckBox3 is
    // disabled too, but it is a stored setting, so a file can still tick it.
    CheckBox1 = check_box(this, "CheckBox1", QStringLiteral("Durchbiegung der Lager"), 12, true);
    CheckBox1->setEnabled(false);
    CheckBox2 = check_box(this, "CheckBox2", QStringLiteral("Eigenmasse der Montageschiene"), 36, true);
    CheckBox2->setEnabled(false);
    CheckBox3 = check_box(this, "CheckBox3", QStringLiteral("Mausfenster (Zeichenfläche)"), 60, false);
    CheckBox3->setEnabled(false);
    CheckBox4 = check_box(this, "CheckBox4", QStringLiteral("Mauskontakt x - , y - Koordinate (Zeichenfläche)"), 84,
                          true);
    CheckBox5 = check_box(this, "CheckBox5", QStringLiteral("Sprinkler"), 108, false);
    CheckBox6 = check_box(this, "CheckBox6", QStringLiteral("Automatisches speichern"), 132, true);

    ComboBox1 = new TComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setStyle(csDropDownList);
    ComboBox1->setBounds(36, 154, 60, 21);
    for (const char* minutes : {"5", "10", "15", "20", "30"})
        ComboBox1->items().Add(QString::fromLatin1(minutes));
    // The setting is the position in this list, not the minutes: index 1 stands for "10".
    // Inserting or reordering entries would change the meaning of files already saved.
    ComboBox1->setItemIndex(1);
    Panel6 = new TPanel(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setCaption(QStringLiteral("Minuten"));
    Panel6->setBevelOuter(bvNone);
    Panel6->setAlignment(taLeftJustify);
    Panel6->setBounds(102, 154, 120, 21);

    CheckBox7 = check_box(this, "CheckBox7", QStringLiteral("Stützweitenkontrolle bei Rohrauswahl"), 182, true);
    CheckBox15 = check_box(this, "CheckBox15", QStringLiteral("Statik  Speicherung mit Voreinstellung"), 206, true);
    Panel39 = new TPanel(this);
    Panel39->setObjectName(QStringLiteral("Panel39"));
    Panel39->setCaption(QStringLiteral("(Projekt Nr + Datum + STK + Baugruppe)"));
    Panel39->setBevelOuter(bvNone);
    Panel39->setAlignment(taLeftJustify);
    Panel39->setBounds(36, 226, 400, 19);

    // The window-design offset only mattered on one old desktop; it is kept
    // (and saved) but not shown.
    Panel_Aero = new TPanel(this);
    Panel_Aero->setObjectName(QStringLiteral("Panel_Aero"));
    Panel_Aero->setBounds(16, 250, 430, 26);
    // The offset controls are children of Panel_Aero, so hiding that one panel hides them all,
    // while UpDown1 still supplies pixel_offset.
    CheckBox8 = check_box(Panel_Aero, "CheckBox8", QStringLiteral("Window Aero Design (WIN 7)"), 4, true);
    CheckBox8->setBounds(4, 4, 250, 19);
    Edit1 = new TEdit(Panel_Aero);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(260, 2, 40, 21);
    UpDown1 = new TUpDown(Panel_Aero);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setOrientation(udHorizontal);
    UpDown1->setBounds(302, 2, 30, 21);
    UpDown1->setMin(0);
    UpDown1->setMax(50);
    UpDown1->setAssociate(Edit1);
    UpDown1->setPosition(10);
    Panel_Aero->Hide();

    CheckBox11 = check_box(this, "CheckBox11", QString(), 0, false);
    CheckBox12 = check_box(this, "CheckBox12", QString(), 0, false);
    CheckBox13 = check_box(this, "CheckBox13", QString(), 0, false);
    CheckBox14 = check_box(this, "CheckBox14", QString(), 0, false);
    CheckBox16 = check_box(this, "CheckBox16", QString(), 0, false);
    for (TCheckBox* hidden : {CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox16})
        hidden->Hide();

    build_language_panels();

    // Holds the settings' language index as text. "-1" means that no language has been selected;
    // it matches no row, so marking it leaves every panel plain.
    Panel9 = new TPanel(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setCaption(QStringLiteral("-1"));
    Panel9->setBounds(16, 440, 40, 21);
    Panel9->Hide();
    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setBounds(60, 440, 100, 40);
    Memo1->Hide();

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Speichern"));
    BitBtn1->setBounds(16, 484, 200, 27);
    BitBtn2 = new TBitBtn(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("Abbrechen"));
    BitBtn2->setBounds(254, 484, 200, 27);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
}

// Makes one flag and one caption panel for each language. The targets array, language_panels and
// the settings' numbering must keep the same order, since the loop index i links all three and is
// also what a click passes on. A further language needs an entry in both arrays, a higher loop
// count and a higher upper limit in keep_language.
void TEinstellungen::build_language_panels()
{
    GroupBox1 = new TGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("Bildschirmoberfläche"));
    GroupBox1->setBounds(16, 282, 438, 196);
    TPanel** targets[] = {&Panel_DE, &Panel_EN, &Panel_PL, &Panel_RU, &Panel_FR, &Panel_CZ,
                        &Panel_HU, &Panel_SP, &Panel_LV, &Panel_IT, &Panel_SLOWAKEI, &Panel_SLOWENIEN};
    for (int i = 0; i < 12; ++i) {
        const LanguagePanel& l = language_panels[i];
        // Six rows to a column. Español has i = 7, so it lands in the second column and second
        // row: left 12 + 1 * 214 = 226, top 22 + 1 * 28 = 50.
        const int left = 12 + (i / 6) * 214;
        const int top = 22 + (i % 6) * 28;
        auto* flag = new TImage(GroupBox1);
        // Dropping "Panel" from the name leaves the suffix, so "Panel_DE" gives "Image_DE".
        flag->setObjectName(QStringLiteral("Image") + QString::fromLatin1(l.name).mid(5));
        flag->setBounds(left, top, 40, 23);
        TBitmap bitmap;
        bitmap.setImage(flag_picture(QString::fromLatin1(l.flag), language_flag_size()));
        flag->Picture()->Assign(&bitmap);
        auto* panel = new TPanel(GroupBox1);
        panel->setObjectName(QString::fromLatin1(l.name));
        panel->setCaption(QString::fromUtf8(l.caption));
        panel->setAlignment(taLeftJustify);
        panel->setBounds(left + 46, top, 150, 23);
        panel->setColor(i == 1 ? clYellow : clBtnFace);
        *targets[i] = panel;
        // Pushed in loop order, so that language_panels_[i] is the panel of settings index i;
        // SprachPanelMarkieren relies on this.
        language_panels_.push_back(panel);
        // i is captured by value, because the click comes long after the loop variable is gone.
        flag->OnClick = [this, i](TObject*) { choose_language(i); };
        panel->OnClick = [this, i](TObject*) { choose_language(i); };
    }
}

// Takes the first folder that is not empty: WERBUNG's Edit1, then ZelPlan's Edit2, then the
// program's own directory. The windows are tested first because either may not exist when settings
// are read or written.
QString TEinstellungen::settings_path(UserFileAccess access) const
{
    QString folder = WERBUNG && WERBUNG->Edit1 ? WERBUNG->Edit1->text() : QString();
    if (folder.isEmpty() && ZelPlan && ZelPlan->Edit2)
        folder = ZelPlan->Edit2->text();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return user_file(folder, settings_file_relative(), access);
}

// The language is copied as Panel9's text and the autosave interval as the list index, so 20
// minutes is stored as 3.
UserSettings TEinstellungen::current_settings() const
{
    UserSettings s;
    s.pixel_offset = UpDown1->position();
    s.mouse_window = CheckBox3->checked();
    s.language = Panel9->caption();
    s.mouse_contact = CheckBox4->checked();
    s.sprinkler = CheckBox5->checked();
    s.autosave = CheckBox6->checked();
    s.autosave_interval = ComboBox1->itemIndex();
    s.span_check = CheckBox7->checked();
    s.name_proposal = CheckBox15->checked();
    return s;
}

// Sets the controls only. It neither moves the yellow mark nor switches the windows' language, so
// a caller that changes the language must do both, as BitBtn2Click does.
void TEinstellungen::apply_settings(const UserSettings& s)
{
    UpDown1->setPosition(s.pixel_offset);
    CheckBox3->setChecked(s.mouse_window);
    Panel9->setCaption(s.language);
    CheckBox4->setChecked(s.mouse_contact);
    CheckBox5->setChecked(s.sprinkler);
    CheckBox6->setChecked(s.autosave);
    ComboBox1->setItemIndex(s.autosave_interval);
    CheckBox7->setChecked(s.span_check);
    CheckBox15->setChecked(s.name_proposal);
}

std::optional<UserSettings> TEinstellungen::read_settings_file()
{
    Memo1->Clear();
    // The leading :: picks the free function; without it the name would mean this method. The
    // current control values go in as the fallback settings. With no result the controls stay as
    // they were.
    std::optional<UserSettings> read = ::read_settings_file(settings_path(UserFileAccess::Read), current_settings());
    if (!read)
        return read;
    // A copy is adjusted so that the caller still sees what the file said. With "3" in Panel9 and
    // "-1" in the file, Panel9 stays at "3" while the returned language is "-1".
    UserSettings shown = *read;
    // A line that selects no language leaves the locale's choice in Panel9.
    if (shown.language == QLatin1String("-1"))
        shown.language = Panel9->caption();
    apply_settings(shown);
    return read;
}

// Records the state for a cancel, then renews the captions, so that they follow the language now
// in force instead of the German texts from the constructor.
void TEinstellungen::FormActivate(TObject*)
{
    const int size = Screen->pixelsPerInch() == 120 ? 7 : 8;
    Font().setSize(size);
    Memo1->Clear();
    Memo1->lines().Add(QString::number(UpDown1->position()));
    at_activation_ = current_settings();
    language_at_activation_ = Panel9->caption();
    // The language in force is the one marked, whatever was marked before.
    SprachPanelMarkieren(Panel9->caption().toInt());
    // Taken after the marking above, so a cancel brings back the mark of the language in force and
    // not an older one.
    colours_at_activation_.clear();
    for (TPanel* panel : language_panels_)
        colours_at_activation_.push_back(panel->color());

    setCaption(lookup_text(338));
    CheckBox1->setCaption(lookup_text(572) + padding);
    CheckBox2->setCaption(lookup_text(573) + QLatin1Char(' ') + lookup_text(185) + padding);
    CheckBox8->setCaption(lookup_text(574) + QStringLiteral(" (WIN 7)") + padding);
    CheckBox3->setCaption(lookup_text(575) + padding);
    CheckBox4->setCaption(lookup_text(765) + padding);
    CheckBox5->setCaption(lookup_text(543) + padding);
    CheckBox6->setCaption(lookup_text(800));
    CheckBox7->setCaption(lookup_text(978));
    CheckBox15->setCaption(lookup_text(1004));
    BitBtn1->setCaption(lookup_text(328));
    BitBtn2->setCaption(lookup_text(513));
    GroupBox1->setCaption(lookup_text(781) + padding);
    Panel6->setCaption(lookup_text(1003));
    Panel39->setCaption(lookup_text(1005));
}

void TEinstellungen::keep_language(int settings_index)
{
    if (settings_index < 0 || settings_index > 11)
        return;
    // Panel9 must be set first, as the language written to the file is read back from it below.
    Panel9->setCaption(QString::number(settings_index));
    SprachPanelMarkieren(settings_index);
    // Only the language changes: the other settings are written as they
    // were read (or as they stood when the dialog was last opened).
    UserSettings kept = isVisible() ? at_activation_ : current_settings();
    kept.language = Panel9->caption();
    // The recorded language and colours move along with the choice, so a later cancel returns to
    // this language and not to the one before it. With the dialog open, a changed but unsaved
    // Sprinkler box is left out of the file, yet stays changed on screen.
    at_activation_.language = kept.language;
    language_at_activation_ = kept.language;
    colours_at_activation_.clear();
    for (TPanel* panel : language_panels_)
        colours_at_activation_.push_back(panel->color());
    TStringList lines;
    for (const QString& line : settings_file_lines(kept))
        lines.Add(line);
    try {
        lines.SaveToFile(settings_path(UserFileAccess::Write));
    } catch (const EInOutError& e) {
        dialog_host().messageBox(e.message(), lookup_text(354), MB_OK | MB_ICONERROR);
    }
}

void TEinstellungen::BitBtn1Click(TObject*)
{
    Memo1->Clear();
    for (const QString& line : settings_file_lines(current_settings()))
        Memo1->lines().Add(line);
    // The file goes to the user's data folder, never into the program
    // folder. A failed write is said and the dialog stays open, with the
    // settings as chosen, so the user can try again or cancel.
    try {
        Memo1->lines().SaveToFile(settings_path(UserFileAccess::Write));
    } catch (const EInOutError& e) {
        dialog_host().messageBox(e.message(), lookup_text(354), MB_OK | MB_ICONERROR);
        return;
    }
    // Reached only after a successful write. After a failed one the recorded state is still that
    // of the opening, so a cancel can go back to it.
    at_activation_ = current_settings();
    Close();
}

void TEinstellungen::BitBtn2Click(TObject*)
{
    // Cancelling undoes everything changed while the dialog was open, not
    // only the offset: nothing of it was saved, so nothing of it may stay.
    apply_settings(at_activation_);
    Panel9->setCaption(language_at_activation_);
    // toInt gives 0 for text that is not a number, and 0 is German; ok keeps such text from
    // switching the language.
    bool ok = false;
    const int language = language_at_activation_.toInt(&ok);
    if (ok && auswahl_Land)
        auswahl_Land->apply_settings_language(language);
    // The loop runs over the recorded colours, which are empty until FormActivate or keep_language
    // has filled them.
    for (int i = 0; i < int(colours_at_activation_.size()); ++i)
        language_panels_[i]->setColor(colours_at_activation_[i]);
    Close();
}

// Runs the Timer4 handler directly when another interval is picked, with this dialog as the
// sender.
void TEinstellungen::ComboBox1Change(TObject*)
{
    if (WERBUNG)
        WERBUNG->Timer4Timer(this);
}

// Writes nothing to the file: the index waits in Panel9 until BitBtn1Click collects it through
// current_settings.
void TEinstellungen::choose_language(int index)
{
    Panel9->setCaption(QString::number(index));
    SprachPanelMarkieren(index);
    // Applied at once, as in the flag menu; "Save" keeps it, "Cancel" goes
    // back to the language the dialog was opened with.
    if (auswahl_Land)
        auswahl_Land->apply_settings_language(index);
}

// An index outside the list, such as -1, turns every panel plain.
void TEinstellungen::SprachPanelMarkieren(int index)
{
    for (int i = 0; i < int(language_panels_.size()); ++i)
        language_panels_[i]->setColor(i == index ? clYellow : clBtnFace);
}

// These numbers follow language_panels, not the order of the images in auswahl_Land: Italian is 9
// here, though its image is the fourth there.
void TEinstellungen::Panel_DEClick(TObject*) { choose_language(0); }
void TEinstellungen::Panel_ENClick(TObject*) { choose_language(1); }
void TEinstellungen::Panel_PLClick(TObject*) { choose_language(2); }
void TEinstellungen::Panel_RUClick(TObject*) { choose_language(3); }
void TEinstellungen::Panel_FRClick(TObject*) { choose_language(4); }
void TEinstellungen::Panel_CZClick(TObject*) { choose_language(5); }
void TEinstellungen::Panel_HUClick(TObject*) { choose_language(6); }
void TEinstellungen::Panel_SPClick(TObject*) { choose_language(7); }
void TEinstellungen::Panel_LVClick(TObject*) { choose_language(8); }
void TEinstellungen::Panel_ITClick(TObject*) { choose_language(9); }
void TEinstellungen::Panel_SLOWAKEIClick(TObject*) { choose_language(10); }
void TEinstellungen::Panel_SLOWENIENClick(TObject*) { choose_language(11); }
