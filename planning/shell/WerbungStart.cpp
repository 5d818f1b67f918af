// The start window's sequence: language and settings on the start-up
// ticks, the banner fade-in, the hand-over to the command-line file and the
// module page, the autosave timer and the progress after an autosave.
#include "Werbungu.h"
#include "Canvas.h"

#include "Buttons.h"
#include "FileState.h"
#include "FileRules.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"

#include "Download.h"
#include "Files.h"
#include "Folders.h"
#include "LanguageRegistry.h"
#include "Locale.h"
#include "ShellFiles.h"
#include "StartupRules.h"
#include "TextLookup.h"
#include "UpdateRules.h"

#include "Auswahl_landu.h"
#include "Druck1.h"
#include "B1u.h"
#include "B2u.h"
#include "B3u.h"
#include "B4u.h"
#include "B5u.h"
#include "Einstellungen.h"
#include "InfoBox.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "pfadang.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QUrl>

namespace {

std::vector<TB1*> banners()
{
    return {B1, B2, B3, B4, B5};
}

const int banner_design_widths[] = {400, 600, 300, 300, 600};

// The first line of a small text file of the program (relative to the
// program folder); a missing file is written with the fallback, for this
// user only.
QString text_file_line(TStrings& lines, const QString& program, const QString& relative, const QString& fallback)
{
    QString path = user_file(program, relative, UserFileAccess::Read);
    if (!file_exists(path)) {
        path = user_file(program, relative, UserFileAccess::Write);
        lines.Clear();
        if (!fallback.isNull())
            lines.Add(fallback);
        try {
            lines.SaveToFile(path);
        } catch (const EInOutError&) {
        }
    }
    lines.Clear();
    try {
        lines.LoadFromFile(path);
    } catch (const EInOutError&) {
    }
    return lines.Count() > 0 ? lines.Strings(0) : QString();
}

} // namespace

void TWERBUNG::build_start_window()
{
    setBorderStyle(bsNone);
    setBorderIcons(0);
    setCursorId(crHourGlass);
    Font().setName(QStringLiteral("Arial"));
    Font().setSize(8);
    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setVisible(false);
    Timer4->setEnabled(true);
    Timer5->setEnabled(true);
    OnActivate = [this](TObject* s) { FormActivate(s); };
    if (ZelPlan) {
        setTop(ZelPlan->tag());
        setLeft(0);
        Edit1->setText(ZelPlan->Edit2->text());
        pfad_dat->setText(ZelPlan->pfad_dat->text());
    }
    // Panel11 only keeps the automatic recalculation's flag for the
    // autosave; it is nothing a user reads.
    Panel11->setVisible(false);
    ProgressBar1->setBounds(20, 20, 300, 17);
    ProgressBar1->setMax(105);
}

void TWERBUNG::FormActivate(TObject*)
{
    Timer3->setEnabled(true);
}

void TWERBUNG::Timer3Timer(TObject*)
{
    // No window-design offset applies on this platform: the docking lays the
    // windows out. Only the first activation creates the new construction.
    // The tick is spent before its work: a failure (a full disk) is said
    // once, not again at every activation or tick.
    Timer3->setEnabled(false);
    const bool first = ZelPlan->Neu2->tag() == 0;
    ZelPlan->Neu2->setTag(1);
    // A construction file given makes its own new construction as it is
    // opened (also when it is refused). A fixed-point project opens in its
    // module, and the statics module behind it starts as without a file:
    // without this New it stayed half set up, whether the project was
    // opened or refused.
    const CommandFileKind given = command_file_kind(ZelPlan->commandFile);
    if (first && given != CommandFileKind::Construction && given != CommandFileKind::Construction2)
        ZelPlan->Neu2->Click();
}

void TWERBUNG::Timer2Timer(TObject*)
{
    if (Timer2->tag() == 0)
        first_start_tick();
    read_settings_tick();
    if (Statik1 && Statik1->Panel61)
        Statik1->Panel61->setCaption(QString());
    Timer4Timer(this);
    if (Timer2->tag() > 2) {
        Timer2->setEnabled(false);
        ZelPlan->SpeedButton6Click(this);
    }
    Timer2->setTag(Timer2->tag() + 1);
}

void TWERBUNG::first_start_tick()
{
    Timer1->setEnabled(true);
    Screen->setCursor(crHourGlass);
    const int id = language_id(user_locale_id());
    ZelPlan->Panel7->setCaption(QString::number(id));
    if (const auto l = locale_language(id)) {
        ZelPlan->BS_OF->setTag(l->ui_language);
        Einstellungen->Panel9->setCaption(QString::number(l->settings_index));
    }
    ZelPlan->ComboBox2x->setTag(locale_code(id, ZelPlan->ComboBox2x->tag()));
    if (ZelPlan->BS_OF->tag() == -1) {
        const int ui = settings_index_ui_language(Einstellungen->Panel9->caption().toInt());
        ZelPlan->BS_OF->setTag(ui < 0 ? 1 : ui);
    }
    // The print country starts as the language's, as the language choice
    // sets it: a calculation before the first report writes its report
    // lines in it.
    if (TDrucken* print = Drucken.existing())
        print->preset_print_country(ZelPlan->BS_OF->tag());
    apply_language();
    // The start's empty construction was made before the language was
    // chosen, when its title had no words yet: it is named now, as New
    // names it.
    if (Graph01 && Graph01->Panel34->caption().isEmpty())
        Graph01->Panel34->setCaption(lookup_text(405));

    // The working path starts at the user's home folder.
    const QString program = Edit1->text();
    const QString workingPath = text_file_line(Memo2->lines(), program, QStringLiteral("Data/pfad.qxr"),
                                               default_working_path());
    if (pfadang && pfadang->Label3)
        pfadang->Label3->setCaption(workingPath);

    // The recent constructions are the user's own: kept in the user's data folder.
    // One line per entry, as the list stores it; the entries open their line.
    const QStringList recentPaths = construction_files::read_recent_list();
    Memo2->lines().Clear();
    for (const QString& path : recentPaths)
        Memo2->lines().Add(file_rules::recent_line(path));
    TMenuItem* recent[] = {ZelPlan->p11, ZelPlan->p21, ZelPlan->p31};
    for (int i = 0; i < 3; ++i) {
        const QString caption = i < recentPaths.size() ? recent_menu_caption(recentPaths.at(i)) : QString();
        recent[i]->setCaption(caption);
        if (caption.isEmpty())
            recent[i]->setVisible(false);
    }

    const QString version = InfoBox && InfoBox->Label4 ? InfoBox->Label4->caption() : QString();
    Label4->setCaption(version);
    Label1->setCaption(short_product_caption(version));
    Label2->setCaption(short_product_caption(version));
    const QString product = InfoBox && InfoBox->Label8 ? InfoBox->Label8->caption() : QStringLiteral("Pontix");
    ZelPlan->setCaption(product + QLatin1Char(' ') + version);
}

void TWERBUNG::read_settings_tick()
{
    const std::optional<UserSettings> read = Einstellungen->read_settings_file();
    int language = -1;
    if (read) {
        bool ok = false;
        language = read->language.toInt(&ok);
        if (!ok)
            language = -1;
    } else {
        Einstellungen->CheckBox3->setChecked(false);
        if (Einstellungen->Panel9->caption() == QLatin1String("-1"))
            ZelPlan->ComboBox2x->setTag(20);
        language = Einstellungen->Panel9->caption().toInt();
        if (language < 0 || language > 11)
            language = 1;
        Einstellungen->CheckBox4->setChecked(true);
        Einstellungen->CheckBox5->setChecked(false);
        Einstellungen->CheckBox6->setChecked(true);
        Einstellungen->CheckBox7->setChecked(true);
        Einstellungen->CheckBox15->setChecked(true);
    }
    if (language >= 0 && language <= 11 && auswahl_Land)
        auswahl_Land->select_settings_language(language);
    ZelPlan->SpeedButton5->setDown(!Einstellungen->CheckBox4->checked());
}

void TWERBUNG::load_banners()
{
    const int h = banner_height(height(), ZelPlan->tag());
    auto list = banners();
    for (size_t k = 0; k < list.size(); ++k) {
        TB1* b = list[k];
        if (!b)
            continue;
        b->setHeight(h);
        b->setWidth(banner_width(banner_design_widths[k], h));
        // Loaded straight from the shipped file: nothing is written into the installation.
        const QString file = Edit1->text() + QStringLiteral("/Data/b_600x200_T%1.qxr").arg(k + 1);
        // The shipped banners are plain 24-bit bitmaps, read straight into
        // their pixels; any other bitmap goes through the general reader.
        QFile f(file);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        QImage picture = read_plain_bitmap(bytes);
        if (picture.isNull())
            picture = QImage::fromData(bytes, "BMP");
        if (!picture.isNull())
            b->Image6->Picture()->Bitmap()->setImage(picture);
    }
}

void TWERBUNG::place_banners()
{
    auto list = banners();
    if (!B3 || !B5)
        return;
    const int h = B1 ? B1->height() : 0;
    const auto places = banner_places(width(), height(), h, B3->width(), B5->width());
    for (size_t k = 0; k < list.size(); ++k) {
        TB1* b = list[k];
        if (!b)
            continue;
        if (!b->embedded())
            b->setEmbeddedIn(this);
        b->setLeft(places[k].left);
        b->setTop(places[k].top);
        b->Timer1->setEnabled(true);
        b->Show();
        b->raise();
    }
}

void TWERBUNG::Timer1Timer(TObject*)
{
    int n = Timer1->tag();
    if (n == 0)
        load_banners();
    if (n > 0 && n < 29)
        place_banners();
    if (n == 5) {
        ZelPlan->Neu2->Click();
        if (Statik1)
            Statik1->Show();
        if (Graph01)
            Graph01->Show();
    }
    n = n + 1;
    const bool fadedIn = B5 && B5->Timer1->tag() >= 255;
    // The hand-over comes after the end of the start-up (the main window's
    // tool row, on the fourth start-up tick): before it, the tool row's page
    // change would put the statics page over the module of the file named on
    // the command line. The banners fade in on 5 ms ticks, which a fast
    // machine gives in full, so the fade alone may end before that tick.
    const bool ready = fadedIn && ZelPlan && ZelPlan->statics_row_started;
    if (!ready && n > 29)
        n = 29;
    Timer1->setTag(n);
    if (n > 30 && ready) {
        if (n >= 35)
            Timer1->setEnabled(false);
        // The workbench is in front: a user who comes back to the start
        // page after leaving the modules finds no stale progress bar there.
        ProgressBar1->setVisible(false);
        hand_over();
        write_data_folder_files();
    }
    ProgressBar1->setPosition(3 * n);
}

void TWERBUNG::hand_over()
{
    const CommandFileKind kind = command_file_kind(ZelPlan->commandFile);
    const int n = Timer1->tag();
    switch (kind) {
    case CommandFileKind::None:
        if (Statik1)
            Statik1->Show();
        if (Graph01)
            Graph01->Show();
        Timer1->setEnabled(false);
        // The desktop may hand over a file by its content, whatever its
        // name: one the program cannot tell by its ending is named, not dropped.
        if (const QString given = command_line_file_not_opened(QCoreApplication::arguments()); !given.isEmpty())
            Application->MessageBox(lookup_text(1760).arg(QDir::toNativeSeparators(given)), lookup_text(284),
                                    MB_OK | MB_ICONWARNING);
        break;
    case CommandFileKind::Construction2:
        pfad_dat->setTag(1);
        if (n < 32)
            break;
        [[fallthrough]];
    case CommandFileKind::Construction:
        pfad_dat->setTag(1);
        Timer1->setEnabled(false);
        ZelPlan->SpeedButton14->setTag(104);
        // A file refused leaves the start as one without a file: the new,
        // empty construction the start made for none was never made.
        if (!ZelPlan->open_construction())
            ZelPlan->Neu2->Click();
        break;
    case CommandFileKind::LBend:
    case CommandFileKind::UBend:
    case CommandFileKind::Axial:
    case CommandFileKind::Trestle: {
        Timer1->setEnabled(false);
        const int index = kind == CommandFileKind::LBend   ? 0
                          : kind == CommandFileKind::UBend ? 1
                          : kind == CommandFileKind::Axial ? 2
                                                           : 3;
        TSpeedButton* starts[] = {ZelPlan->SpeedButton33, ZelPlan->SpeedButton1, ZelPlan->SpeedButton3,
                                  ZelPlan->SpeedButton8};
        ZelPlan->PageControl1->setTabIndex(1);
        // The start button stays down and its module starts, as a press
        // leaves it: a click on a button that is already down would let it up
        // again, and the page change below would then start the L-bend in
        // place of the file's module.
        starts[index]->setDown(true);
        ZelPlan->start_fixed_point(index);
        ZelPlan->read_command_line_fixed_point(index);
        starts[index]->setDown(true);
        break;
    }
    }
    // The editor fades in once the start hands over; its last step closes
    // the banners. A project of the second kind opens a tick later.
    if (Graph01 && !(kind == CommandFileKind::Construction2 && n < 32))
        Graph01->Timer2->setEnabled(true);
    Screen->setCursor(crDefault);
    ZelPlan->PageControl1Change(this);
}

void TWERBUNG::write_data_folder_files()
{
    const QString data = user_data_folder();
    TStringList line;
    line.Add(Edit1->text());
    try {
        line.SaveToFile(data + QStringLiteral("/pontixpf.qxr"));
    } catch (const EInOutError&) {
    }
    zaehler->setText(QStringLiteral("00000"));
    TStringList counter;
    try {
        if (file_exists(data + QStringLiteral("/pontixz.qxr"))) {
            counter.LoadFromFile(data + QStringLiteral("/pontixz.qxr"));
            if (counter.Count() > 0)
                zaehler->setText(counter.Strings(0));
        }
    } catch (const EInOutError&) {
    }
    Timer6->setEnabled(true);
    // The reachability test runs in the background; the window never waits for it.
    if (speicher && speicher->Memo1u)
        speicher->Memo1u->setText(QStringLiteral("000"));
    // Without a configured server there is nothing to reach: no request,
    // no name lookup, no network threads at start.
    if (update_server_configured(ZelPlan->updateServer))
        check_reachable(QUrl(ZelPlan->updateServer), 5000, [](bool ok) {
            if (speicher && speicher->Memo1u)
                speicher->Memo1u->setText(ok ? QStringLiteral("005") : QStringLiteral("000"));
        });
    if (Graph01)
        Graph01->Timer5->setEnabled(true);
}

void TWERBUNG::Timer4Timer(TObject*)
{
    const QString path = projektstatik && projektstatik->Panel1 ? projektstatik->Panel1->caption() : QString();
    const AutosaveTick t = autosave_tick(Timer4->tag(), path, Einstellungen->CheckBox6->checked(),
                                         Einstellungen->ComboBox1->itemIndex());
    if (t.interval_ms > 0)
        Timer4->setInterval(t.interval_ms);
    if (t.set_indicator_text && Statik1)
        Statik1->Panel61->setCaption(lookup_text(328));
    if (t.save) {
        Panel11->setCaption(ZelPlan->SpeedButton28->down() ? QStringLiteral("1") : QStringLiteral("0"));
        if (Statik1)
            Statik1->ProgressBar1->setVisible(true);
        ZelPlan->Speichern2Click(this);
        Timer5->setTag(-1);
        Timer5->setEnabled(true);
    }
    if (Statik1 && t.indicator == AutosaveTick::Hide) {
        Statik1->Panel61->setCaption(QString());
        Statik1->Panel61->setVisible(false);
    } else if (Statik1 && t.indicator == AutosaveTick::Show) {
        Statik1->Panel61->setVisible(true);
    }
    Timer4->setTag(t.counter);
}

void TWERBUNG::Timer5Timer(TObject*)
{
    const int tag = Timer5->tag() + 1;
    Timer5->setTag(tag);
    if (Statik1 && tag >= 1 && tag <= 3)
        Statik1->ProgressBar1->setPosition(10 + 20 * tag);
    if (tag >= 5) {
        Timer5->setTag(-1);
        if (Statik1) {
            Statik1->ProgressBar1->setVisible(false);
            Statik1->ProgressBar1->setPosition(0);
        }
        Timer5->setEnabled(false);
        apply_language();
        if (Panel11->caption() == QLatin1String("1")) {
            ZelPlan->SpeedButton28->setDown(true);
            ZelPlan->SpeedButton28Click(this);
        }
    }
}

void TWERBUNG::Timer6Timer(TObject*)
{
    Timer6->setTag(Timer6->tag() + 1);
    if (Timer6->tag() >= 14)
        Timer6->setEnabled(false);
}
