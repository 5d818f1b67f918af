#include "FrameTables.h"

#include "CatalogueText.h"
#include "SysUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

QString frame_catalogue_file(FrameKind kind)
{
    switch (kind) {
    case FrameKind::Profiles: return QStringLiteral("trastel_tptXX1.qxrdb");
    case FrameKind::CantileverBrackets: return QStringLiteral("trastel_aktXX.qxrdb");
    case FrameKind::BeamBrackets: return QStringLiteral("trastel_tkotXX.qxrdb");
    case FrameKind::EndAdapters: return QStringLiteral("trastel_statXX.qxrdb");
    case FrameKind::Holders: return QStringLiteral("trastel_wbdtXX.qxrdb");
    case FrameKind::RailAdapters: return QStringLiteral("trastel_satXX.qxrdb");
    }
    return {};
}

QString smallest_profile_code()
{
    return QStringLiteral("TP T 80");
}

QString smallest_profile_german()
{
    return QStringLiteral("Tr\u00E4gerprofil ") + smallest_profile_code();
}

namespace {

struct Builder {
    FrameTable t;
    void width(int col, int w) { t.widths.push_back({col, w}); }
    void cell(int col, int row, const QString& text) { t.cells.push_back({col, row, text}); }
};

QString plate_holes(const FrameText& text, const char* bolt)
{
    return text(80) + QLatin1String(bolt);
}

void widths(Builder& b, std::initializer_list<std::pair<int, int>> list)
{
    for (const auto& [c, w] : list)
        b.width(c, w);
}

}  // namespace

QString frame_catalogue_wording(const QString& field, const FrameText& text)
{
    static const std::pair<const char*, int> words[] = {
        {"Profil", 199},   {"Artikelnummer", 369},          {"Grundplatte", 736},       {"Material", 370},
        {"Oberfl\u00e4che", 510}, {"Bemerkung", 39},      {"feuerverzinkt", 1377},    {"Werte mit Lochung", 1374},
    };
    const QString f = field.trimmed();
    for (const auto& [german, n] : words)
        if (f == QString::fromUtf8(german)) {
            const QString own = text(n);
            return own.isEmpty() ? field : own;
        }
    // "Auskragl\u00e4nge 400 mm": the cantilever's length with its unit.
    static const QString reach = QStringLiteral("Auskragl\u00e4nge ");
    if (f.startsWith(reach) && f.size() > reach.size()) {
        const QString own = text(1375);
        return own.contains(QLatin1String("%1")) ? own.arg(f.mid(reach.size())) : field;
    }
    return field;
}

FrameLineCounts frame_line_counts(const QStringList& lines)
{
    FrameLineCounts c;
    c.announced = StrToInt(extract_catalogue_field(catalogue_line(lines, 0), 1));
    c.present = std::max(0, int(lines.size()) - 1);
    return c;
}

FrameTable frame_table(FrameKind kind, bool extra, const QStringList& lines, const FrameText& text)
{
    Builder b;
    const FrameLineCounts counts = frame_line_counts(lines);
    const bool brackets = kind == FrameKind::CantileverBrackets || kind == FrameKind::BeamBrackets;
    const bool cantilever = kind == FrameKind::CantileverBrackets;
    const QString translated = text(703) + QLatin1Char(' ') + smallest_profile_code();
    auto field_text = [&](const QString& line, int f, bool translate) {
        const QString v = extract_catalogue_field(line, f);
        return translate && v == smallest_profile_german() ? translated : frame_catalogue_wording(v, text);
    };

    b.width(0, 10);
    b.width(1, kind == FrameKind::Profiles ? 140 : 100);

    // Field positions: (column, field) pairs, and whether the profile name
    // translation applies to the field.
    std::vector<std::pair<int, int>> map;
    int rows = 3;
    switch (kind) {
    case FrameKind::Profiles:
        rows = 5;
        if (!extra) {
            b.t.colCount = 11;
            widths(b, {{2, 80}, {3, -1}, {4, 50}, {5, 50}, {6, 100}, {7, 50}, {8, 60}, {9, 70}, {10, -1}});
            map = {{1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}};
        } else {
            b.t.colCount = 15;
            widths(b, {{2, 60}, {3, -1}, {4, 60}, {5, 60}, {6, 60}, {7, 60}, {8, 70}, {9, 70}, {10, 60},
                       {11, 60}, {12, 60}, {13, 60}, {14, -1}});
            map = {{1, 1}, {2, 9}};
            for (int c = 4; c <= 13; ++c)
                map.push_back({c, c + 6});
            map.push_back({14, 20});
        }
        break;
    case FrameKind::CantileverBrackets:
    case FrameKind::BeamBrackets:
        rows = 3;
        if (!extra) {
            b.t.colCount = 12;
            widths(b, {{2, 80}, {3, -1}, {4, 50}, {5, 50}, {6, 50}, {7, 50}, {8, 100}, {9, 60}, {10, -1},
                       {11, -1}});
            map = {{1, 1}, {2, 2}};
            for (int c = 4; c <= 10; ++c)
                map.push_back({c, c - 1});
        } else {
            b.t.colCount = 15;
            widths(b, {{2, cantilever ? 60 : 50}, {3, -1}, {4, 50}, {5, 50}, {6, -1}, {7, 50}, {8, 60},
                       {9, 60}, {10, -1}, {11, 60}, {12, -1}, {13, -1}, {14, -1}});
            map = {{1, 1}, {2, 10}};
            for (int c = 4; c <= 13; ++c)
                map.push_back({c, c + 7});
            if (cantilever)
                map.push_back({14, 21});
        }
        break;
    case FrameKind::EndAdapters:
    case FrameKind::Holders:
        rows = kind == FrameKind::EndAdapters ? 6 : 7;
        if (!extra) {
            b.t.colCount = 11;
            if (kind == FrameKind::EndAdapters)
                widths(b, {{2, 80}, {3, 50}, {4, 50}, {5, -1}, {6, 50}, {7, 100}, {8, -1}, {9, -1}, {10, -1}});
            else
                widths(b, {{2, 80}, {3, 50}, {4, 50}, {5, 50}, {6, 120}, {7, 50}, {8, 50}, {9, -1}, {10, -1}});
            for (int c = 1; c <= 9; ++c)
                map.push_back({c, c});
        } else {
            b.t.colCount = 14;
            if (kind == FrameKind::EndAdapters)
                widths(b, {{2, 50}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1},
                           {11, -1}, {12, -1}, {13, -1}});
            else
                widths(b, {{2, 50}, {3, 50}, {4, 50}, {5, 50}, {6, 60}, {7, 60}, {8, 60}, {9, -1}, {10, -1},
                           {11, -1}, {12, -1}, {13, -1}});
            map = {{1, 1}};
            for (int c = 2; c <= 12; ++c)
                map.push_back({c, c + 8});
        }
        break;
    case FrameKind::RailAdapters:
        rows = 2;
        if (!extra) {
            b.t.colCount = 10;
            widths(b, {{2, 80}, {3, 50}, {4, 50}, {5, 50}, {6, -1}, {7, -1}, {8, -1}, {9, -1}});
            for (int c = 1; c <= 8; ++c)
                map.push_back({c, c});
        } else {
            b.t.colCount = 14;
            widths(b, {{2, 50}, {3, -1}, {4, -1}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}, {10, -1},
                       {11, -1}, {12, -1}, {13, -1}});
            map = {{1, 1}};
            for (int c = 2; c <= 12; ++c)
                map.push_back({c, c + 7});
        }
        break;
    }
    b.t.rowCount = rows;
    // Absent lines within the table's rows still clear their cells.
    const int n = std::min(counts.announced, std::max(counts.present, rows));
    b.t.currentCol = 3;
    if (!extra && kind == FrameKind::EndAdapters)
        b.t.currentCol = 5;
    if (!extra && kind == FrameKind::Holders)
        b.t.currentCol = 9;
    if (!extra && kind == FrameKind::RailAdapters)
        b.t.currentCol = 6;

    // The end adapters' and holders' own dimensions by grid row.
    struct AdapterRow {
        const char *B, *A, *D, *bolt;
    };
    static const AdapterRow adapters[] = {{"160", "50", "11", " M10"}, {"60", "50", "11", " M10"},
                                          {"-", "150", "13", " M12"}, {"180", "62", "11", " M12"},
                                          {"60", "62", "11", " M12"}};
    struct HolderRow {
        const char *D, *A1, *B1, *bolt;
    };
    static const HolderRow holders[] = {{"14", "-", "-", " M12"},   {"14", "175", "260", " M12"},
                                        {"18", "220", "260", " M16"}, {"18", "320", "160", " M16"},
                                        {"14", "-", "-", " M12"},   {"14", "-", "-", " M12"}};

    for (int i = 0; i < n; ++i) {
        const QString line = catalogue_line(lines, i + 1);
        const int r = i;
        for (const auto& [c, f] : map) {
            const bool translate = kind == FrameKind::Profiles && (extra ? f == 1 : f <= 8);
            b.cell(c, r, field_text(line, f, translate));
        }
        if (r == 0) {
            b.cell(1, 0, text(199));
            if (!extra && kind != FrameKind::Profiles) {
                b.cell(2, 0, text(369));
            } else if (!extra) {
                b.cell(2, 0, text(369));
                b.cell(6, 0, text(739) + QStringLiteral(" [cm^2]"));
            }
            if (!extra && brackets) {
                b.cell(8, 0, text(736) + QStringLiteral(" [mm]"));
                b.cell(9, 0, text(199));
            }
            if (!extra && kind == FrameKind::EndAdapters)
                b.cell(7, 0, text(736) + QStringLiteral(" [mm]"));
            if (!extra && kind == FrameKind::Holders)
                b.cell(6, 0, text(739) + QStringLiteral(" [cm^2]"));
        }
        // Fixed values and remarks of the row (row 0 for the remarks that
        // also stand in the title row).
        switch (kind) {
        case FrameKind::Profiles:
            if (!extra)
                b.cell(10, r, text(316));
            break;
        case FrameKind::CantileverBrackets:
        case FrameKind::BeamBrackets:
            if (!extra) {
                b.cell(11, r, plate_holes(text, cantilever ? " M10" : " M12"));
                if (r > 0) {
                    b.cell(4, r, cantilever ? QStringLiteral("160") : QStringLiteral("170"));
                    b.cell(5, r, cantilever ? QStringLiteral("50") : QStringLiteral("135"));
                    b.cell(7, r, cantilever ? QStringLiteral("11") : QStringLiteral("14"));
                    b.cell(9, r, smallest_profile_code());
                }
            } else {
                if (!cantilever)
                    b.cell(14, r, QString());
                if (r > 0) {
                    b.cell(4, r, QStringLiteral("30"));
                    b.cell(5, r, QStringLiteral("10"));
                    b.cell(6, r, QStringLiteral("30"));
                    b.cell(7, r, FormatFloat(QStringLiteral("0.0"), cantilever ? 0.8 : 2.0));
                    b.cell(8, r, QStringLiteral("70"));
                    b.cell(9, r, QStringLiteral("70"));
                    b.cell(10, r, QStringLiteral("70"));
                    b.cell(11, r, cantilever ? QStringLiteral("125") : QStringLiteral("225"));
                }
            }
            break;
        case FrameKind::EndAdapters:
            if (!extra) {
                if (r >= 1 && r <= 5) {
                    const AdapterRow& a = adapters[r - 1];
                    b.cell(3, r, QLatin1String(a.B));
                    b.cell(4, r, QLatin1String(a.A));
                    b.cell(6, r, QLatin1String(a.D));
                    b.cell(10, r, plate_holes(text, a.bolt));
                }
            } else {
                b.cell(13, r, QString());
            }
            break;
        case FrameKind::Holders:
            if (!extra) {
                if (r >= 1) {
                    b.cell(3, r, QStringLiteral("170"));
                    b.cell(4, r, QStringLiteral("135"));
                }
                if (r >= 1 && r <= 6) {
                    const HolderRow& h = holders[r - 1];
                    b.cell(5, r, QLatin1String(h.D));
                    b.cell(7, r, QLatin1String(h.A1));
                    b.cell(8, r, QLatin1String(h.B1));
                    b.cell(10, r, plate_holes(text, h.bolt));
                }
            } else {
                b.cell(13, r, QString());
                if (r >= 1) {
                    b.cell(3, r, QStringLiteral("30"));
                    b.cell(4, r, QStringLiteral("10"));
                    b.cell(5, r, FormatFloat(QStringLiteral("0.0"), 1.7));
                    b.cell(6, r, QStringLiteral("70"));
                    b.cell(7, r, QStringLiteral("70"));
                    b.cell(8, r, QStringLiteral("220"));
                }
            }
            break;
        case FrameKind::RailAdapters:
            if (!extra) {
                b.cell(9, r, plate_holes(text, " M12"));
                if (r >= 1) {
                    b.cell(3, r, QStringLiteral("150"));
                    b.cell(4, r, QStringLiteral("50"));
                    b.cell(5, r, QStringLiteral("13"));
                }
            } else {
                b.cell(13, r, QString());
            }
            break;
        }
    }

    // Literal titles of row 0, written after the loop.
    auto title = [&](int c, const char* t) { b.cell(c, 0, QString::fromUtf8(t)); };
    if (n > 0) {
        if (brackets && !extra) {
            title(4, "B [mm]");
            title(5, "A [mm]");
            title(7, "D [mm]");
        } else if (brackets && extra) {
            title(4, "Fn [kN]");
            title(5, "Fx [kN]");
            title(6, "Fq [kN]");
            title(7, "Mn [kNm]");
            title(8, "Cn [kN/mm]");
            title(9, "Cx [kN/mm]");
            title(10, "Cq [kN/mm]");
            title(11, "Cwn [kNm]");
        } else if (kind == FrameKind::EndAdapters && !extra) {
            title(3, "B [mm]");
            title(4, "A [mm]");
            title(6, "D [mm]");
        } else if (kind == FrameKind::Holders && !extra) {
            title(3, "B [mm]");
            title(4, "A [mm]");
            title(5, "D [mm]");
            title(7, "A1 [mm]");
            title(8, "B1 [mm]");
        } else if (kind == FrameKind::Holders && extra) {
            title(3, "Fn [kN]");
            title(4, "Fx [kN]");
            title(5, "Mn [kNm]");
            title(6, "Cn [kN/mm]");
            title(7, "Cx [kN/mm]");
            title(8, "Cwn [kNm]");
        } else if (kind == FrameKind::RailAdapters && !extra) {
            title(3, "B [mm]");
            title(4, "A [mm]");
            title(5, "D [mm]");
        }
    }
    return b.t;
}

FrameColumns frame_columns(FrameKind kind, bool extra)
{
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int c = from; c <= to; ++c)
            v.push_back(c);
        return v;
    };
    switch (kind) {
    case FrameKind::Profiles:
        return extra ? FrameColumns{{}, range(2, 13), 14} : FrameColumns{{8}, {2, 4, 5, 6, 7, 9}, 10};
    case FrameKind::CantileverBrackets:
    case FrameKind::BeamBrackets:
        return extra ? FrameColumns{{}, range(2, 13), 14} : FrameColumns{{8, 9}, {2, 4, 5, 6, 7, 10, 11}, 11};
    case FrameKind::EndAdapters:
        return extra ? FrameColumns{{}, range(2, 12), 13} : FrameColumns{{7, 8}, {2, 3, 4, 5, 6, 9, 10}, 10};
    case FrameKind::Holders:
        return extra ? FrameColumns{{}, range(2, 12), 13} : FrameColumns{{6}, {2, 3, 4, 5, 7, 8, 9, 10}, 10};
    case FrameKind::RailAdapters:
        return extra ? FrameColumns{{}, range(2, 12), 13} : FrameColumns{{7}, {2, 3, 4, 5, 6, 8, 9, 10}, 9};
    }
    return {};
}

FrameColumns beam_bracket_columns()
{
    FrameColumns c;
    c.left = {2};
    for (int i = 3; i <= 24; ++i)
        c.right.push_back(i);
    c.remark = 11;
    return c;
}

FramePictures frame_pictures(FrameKind kind, bool extra, int row)
{
    auto pick = [extra](const char* file, const char* basic, const char* more) {
        return FramePictures{QString::fromLatin1(file), QString::fromLatin1(extra ? more : basic)};
    };
    switch (kind) {
    case FrameKind::Profiles: {
        static const char* files[] = {"image_tpt80.bmp", "image_tpt8030.bmp", "image_tpt100.bmp",
                                      "image_tpt100160.bmp"};
        if (row >= 1 && row <= 4)
            return {QString::fromLatin1(files[row - 1]), QString()};
        return {};
    }
    case FrameKind::CantileverBrackets:
        if (row == 1 || row == 2)
            return pick("image_aktXX.bmp", "Trastel_GP80x190", "Trastel_AKT80");
        return {};
    case FrameKind::BeamBrackets:
        if (row == 1 || row == 2)
            return pick("image_tkotXX.bmp", "Trastel_GP220x220", "Trastel_AKT80");
        return {};
    case FrameKind::EndAdapters:
        if (row == 1 || row == 4)
            return pick("image_statXX_1.bmp", "Trastel_GP80x190", "Trastel_STA01");
        if (row == 2 || row == 5)
            return pick("image_statXX_2.bmp", "Trastel_80x190E", "Trastel_STA00");
        if (row == 3)
            return pick("image_statXX_3.bmp", "Trastel_GP80x190A", "Trastel_STA01");
        return {};
    case FrameKind::Holders:
        if (row == 1 || row == 6)
            return pick("image_wbdtXX_1.bmp", "Trastel_GP220x220", "Trastel_WBDT80");
        if (row == 2 || row == 3)
            return pick("image_wbdtXX_1.bmp", "Trastel_AP260x320", "Trastel_WBDT80");
        if (row == 4)
            return pick("image_wbdtXX_1.bmp", "Trastel_AP220x420", "Trastel_WBDT80");
        if (row == 5)
            return pick("image_wbdtXX_3.bmp", "Trastel_GP220x220", "Trastel_WBDT80");
        return {};
    case FrameKind::RailAdapters:
        if (row == 1)
            return pick("image_satXX.bmp", "Trastel_GP80x190", "Trastel_SA00");
        return {};
    }
    return {};
}

QString frame_cell_text(const QString& text, QChar decimalSeparator)
{
    static const QRegularExpression decimalComma(QStringLiteral("^\\s*-?\\d+,\\d+\\s*$"));
    if (!decimalComma.match(text).hasMatch())
        return text;
    QString shown = text;
    shown.replace(QLatin1Char(','), decimalSeparator);
    return shown;
}
