#include "StartupRules.h"

#include "SysUtils.h"

#include <QDir>

#include <algorithm>
#include <initializer_list>

namespace {

bool in(int v, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

const std::initializer_list<int> german{1031, 2055, 3079, 4103, 5127};
const std::initializer_list<int> english_short{1033, 2057, 3081, 4105, 6153, 8201, 10249, 16393};
const std::initializer_list<int> english_more{5129, 7177, 9225, 11273, 12297, 13321, 17417, 18441};
const std::initializer_list<int> french{1036, 2060, 3084, 4108, 5132, 6156};
const std::initializer_list<int> spanish{3082, 5130, 8202, 11274, 13322, 16394, 4106, 7178, 9226, 12298,
                                         17418, 18442, 22538, 2058, 6154, 10250, 14346, 15370, 19466,
                                         20490, 21514};
const std::initializer_list<int> italian{1040, 2064, 3072};

} // namespace

CommandFileKind command_file_kind(const QString& path)
{
    const QString e = path.right(3).toLower();
    if (path.size() < 3)
        return CommandFileKind::None;
    if (e == QLatin1String("stk")) return CommandFileKind::Construction;
    if (e == QLatin1String("st2")) return CommandFileKind::Construction2;
    if (e == QLatin1String("fpl")) return CommandFileKind::LBend;
    if (e == QLatin1String("fpu")) return CommandFileKind::UBend;
    if (e == QLatin1String("fpa")) return CommandFileKind::Axial;
    if (e == QLatin1String("fpb")) return CommandFileKind::Trestle;
    return CommandFileKind::None;
}

QString command_line_file(const QStringList& arguments)
{
    if (arguments.size() < 2 || command_file_kind(arguments[1]) == CommandFileKind::None)
        return {};
    return arguments[1];
}

QString command_line_file_not_opened(const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments[1].isEmpty() || arguments[1].startsWith(QLatin1Char('-'))
        || command_file_kind(arguments[1]) != CommandFileKind::None)
        return {};
    return arguments[1];
}

QString no_command_file_text()
{
    return QStringLiteral("pfad_dat");
}

QString pfad_dat_text(const QString& command_file)
{
    return command_file.isEmpty() ? no_command_file_text() : command_file;
}

QString single_instance_message(int id)
{
    if (in(id, german))
        return QStringLiteral("Die Anwendung kann nicht mehrfach gestartet werden");
    if (in(id, english_short) || id == 1049 || id == 1029 || id == 1038)
        return QStringLiteral("The application cannot be launched several times");
    if (id == 1045)
        return QStringLiteral("Program mozna otworzyc tylko jednokrotnie");
    if (in(id, french))
        return QStringLiteral("L'application ne peut pas \u00eatre ouverte plus d'une fois");
    return QStringLiteral("Application already started");
}

QString single_instance_folder_message(int id, const QString& folder)
{
    QString text;
    if (in(id, german))
        text = QStringLiteral("Pontix kann nicht gestartet werden: In den Ordner \u201E%1\u201C kann nicht geschrieben werden.");
    else if (id == 1045)
        text = QStringLiteral("Nie mo\u017Cna uruchomi\u0107 programu Pontix: nie mo\u017Cna zapisywa\u0107 w folderze \u201E%1\u201D.");
    else if (in(id, french))
        text = QStringLiteral("Impossible de d\u00E9marrer Pontix : le dossier \u00AB\u00A0%1\u00A0\u00BB n'est pas accessible en \u00E9criture.");
    else
        text = QStringLiteral("Pontix cannot be started: the folder \"%1\" cannot be written to.");
    return text.arg(QDir::toNativeSeparators(folder));
}

QString single_instance_title()
{
    return QStringLiteral("Pontix 5");
}

std::optional<LocaleLanguage> locale_language(int id)
{
    if (in(id, german)) return LocaleLanguage{0, 0};
    if (in(id, english_short) || in(id, english_more)) return LocaleLanguage{1, 1};
    if (id == 1045) return LocaleLanguage{2, 2};
    if (id == 1049) return LocaleLanguage{4, 3};
    if (in(id, french)) return LocaleLanguage{6, 4};
    if (id == 1029) return LocaleLanguage{5, 5};
    if (id == 1038) return LocaleLanguage{8, 6};
    if (in(id, spanish)) return LocaleLanguage{9, 7};
    if (id == 1062) return LocaleLanguage{7, 8};
    if (in(id, italian)) return LocaleLanguage{3, 9};
    if (id == 1051) return LocaleLanguage{10, 10};
    if (id == 1060) return LocaleLanguage{11, 11};
    return std::nullopt;
}

int locale_code(int id, int unchanged)
{
    if (in(id, {1031, 3079, 4103})) return 10;
    if (in(id, {2055, 5127})) return 11;
    if (in(id, {2057, 3081, 4105, 5129, 6153, 8201, 10249, 11273, 17417, 18441})) return 20;
    if (in(id, {1033, 9225, 12297, 13321})) return 21;
    if (id == 7177) return 22;
    if (id == 16393) return 23;
    if (id == 1045) return 30;
    if (id == 1049) return 40;
    if (in(id, {1036, 2060, 5132, 6156})) return 50;
    if (id == 3084) return 51;
    if (id == 4108) return 52;
    if (id == 1029) return 60;
    if (id == 1038) return 70;
    if (in(id, spanish)) return 80;
    if (id == 1062) return 90;
    if (in(id, italian)) return 100;
    if (id == 1051) return 110;
    if (id == 1060) return 120;
    return unchanged;
}

int settings_language_code(int settings_index)
{
    return 10 * (settings_index + 1);
}

int settings_index_ui_language(int settings_index)
{
    static const int ui[] = {0, 1, 2, 4, 6, 5, 8, 9, 7, 3, 10, 11};
    return settings_index >= 0 && settings_index < 12 ? ui[settings_index] : -1;
}

QString recent_menu_caption(const QString& line)
{
    QString caption = line.size() > 100 ? line.right(101) : line;
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"));
    caption.replace(QLatin1Char('\r'), QChar(0x21B5));
    caption.replace(QLatin1Char('\n'), QChar(0x21B5));
    // A menu item's "&" marks its shortcut key; one in a file name shows.
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return caption;
}

QString short_product_caption(const QString& version)
{
    return QStringLiteral("Pontix ") + version.left(3);
}

int banner_height(int start_window_height, int top_offset)
{
    const int h = (start_window_height - top_offset) / 5;
    for (int step : {200, 180, 160, 140, 120})
        if (h >= step)
            return step;
    return h;
}

int banner_width(int design_width, int height)
{
    return height * design_width / 200;
}

std::vector<BannerPlace> banner_places(int W, int H, int h, int tb3_width, int tb5_width)
{
    const int g = (W - tb5_width - 150) / 5;
    return {{g + 100, H - 2 * h},                 // TB1
            {100, H - h},                         // TB2
            {3 * g + 100, H - 4 * h},             // TB3
            {2 * g + 100, H - 3 * h},             // TB4
            {3 * g + tb3_width + 100, H - 5 * h}}; // TB5
}

int autosave_interval_ms(int item_index)
{
    static const int ms[] = {300000, 600000, 900000, 1200000, 1800000};
    return item_index >= 0 && item_index < 5 ? ms[item_index] : -1;
}

AutosaveTick autosave_tick(int counter, const QString& path, bool autosave_on, int interval_item)
{
    AutosaveTick t;
    if (path.size() < 8) {
        // A construction never saved under a name is never saved automatically.
        t.counter = 1;
        return t;
    }
    const int interval = autosave_on ? autosave_interval_ms(interval_item) : -1;
    if (interval > 0) {
        t.interval_ms = interval;
        t.set_indicator_text = true;
    }
    t.save = interval > 0 && counter == 3;
    t.indicator = autosave_on ? AutosaveTick::Show : AutosaveTick::Hide;
    t.counter = std::min(counter + 1, 3);
    return t;
}

int element_list_height(int rows, int editor_height)
{
    int height = 0;
    if (rows <= 6)
        height = 250;
    const int m = (editor_height - 280) / 19 + 5;
    const int n = std::min(rows, m);
    if (n > 6)
        height = 19 * n + 136;
    return std::max(height, 275);
}

QString load_factor_caption(const QString& prefix, double factor, const QString& kind)
{
    return prefix + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.00"), factor)
           + QStringLiteral(" (") + kind + QLatin1Char(')');
}

DockLayout dock_layout(const DockInput& in)
{
    DockLayout d;
    const int CW = in.client_width, CH = in.client_height;
    const int X = (in.width - CW) / 2 + in.left;
    const int H = (in.height - CH) / 2 + CH - in.top_offset;
    const int top = in.top + in.top_offset;
    d.start = {X, top, CW, CH - in.top_offset};
    d.editor = {X + in.statics_width, top, CW - in.statics_width, H};
    d.statics = {X, top, in.statics_width, H};
    d.module = {X, top, CW, H};
    const int t = (CW - 1200) / 3;
    d.lbend_panel7 = t + 600;
    d.lbend_panel9 = t + 300;
    d.third = CW / 3;
    const int v = std::max(CW - 1024, 0) / 3;
    d.trestle_panel9 = v + 350;
    d.trestle_panel15 = v + 250;
    d.trestle_panel14 = d.trestle_panel15 > 350 ? 350 : 250;
    d.trestle_panel55 = d.trestle_panel9 > 450 ? 450 : 350;
    return d;
}

int minimum_main_width() { return 1200; }
int minimum_main_height() { return 768; }
