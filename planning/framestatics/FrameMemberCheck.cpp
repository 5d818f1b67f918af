/*
 * Checks a frame member at the moment it is painted: draws its deflection and moment lines, runs
 * the core's verdicts on them and writes the figures to the workbench page, StringGrid4 and the
 * warnings. check_frame_member is the entry; it settles scale, direction and drawing factors and
 * hands a post to check_post or a level to check_level. Both read the lists, grids and edits of
 * the calculation form, so the bending steps must have run before. The drawing factors live in two
 * edits and pass from one call to the next.
 */
#include "FrameMemberCheck.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "FrameChecks.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PartCanvas.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "konstruktionsauswahlu.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <cmath>

using namespace framestatics;

namespace {

// Controls of the frame page are looked up by name: the page is built by the
// workbench, and a control it does not (yet) have is simply not written.
// The lookups are remembered per workbench window, absent controls too: the
// check runs in every paint and the window has thousands of children.
struct CheckLookups {
    // QPointer turns null when its object is destroyed, so neither the window nor a remembered
    // control can be left dangling.
    QPointer<QObject> owner;
    QHash<QByteArray, QPointer<QObject>> found;
    QSet<QByteArray> absent;
};

// A new workbench window, or none, starts with empty lookups; names found absent in the old window
// may exist in the new one.
CheckLookups& check_lookups()
{
    static CheckLookups cache;
    if (cache.owner != Statik1) {
        cache.owner = Statik1;
        cache.found.clear();
        cache.absent.clear();
    }
    return cache;
}

// Needed after a control is created: its name was noted as absent by the lookup before, and would
// go on being reported as such, so each call would create another one.
void check_forget_absent(const char* name)
{
    check_lookups().absent.remove(QByteArray(name));
}

// Looks in the found controls, then in the absent names, and searches the children only when
// neither knows the name. A control destroyed since then has a null pointer and is searched for
// again.
QObject* check_lookup(const char* name)
{
    CheckLookups& cache = check_lookups();
    if (!Statik1)
        return nullptr;
    const QByteArray key(name);
    if (auto it = cache.found.constFind(key); it != cache.found.constEnd() && *it)
        return *it;
    if (cache.absent.contains(key))
        return nullptr;
    QObject* o = Statik1->findChild<QObject*>(QLatin1String(name));
    if (o)
        cache.found.insert(key, o);
    else
        cache.absent.insert(key);
    return o;
}

// The cast makes a control of another type count as absent, so callers have one null test for both
// cases.
template <class T>
T* check_control(const char* name)
{
    return dynamic_cast<T*>(check_lookup(name));
}

void check_caption(const char* name, const QString& text)
{
    if (TPanel* p = check_control<TPanel>(name))
        p->setCaption(text);
}

void check_colour(const char* name, TColor c)
{
    if (TPanel* p = check_control<TPanel>(name))
        p->setColor(c);
}

void check_expand(const char* name)
{
    if (TCategoryPanel* p = check_control<TCategoryPanel>(name))
        p->Expand();
}

// Whatever is neither red nor yellow is shown as passed.
TColor verdict_colour(Verdict v)
{
    return v == Verdict::Red ? clRed : v == Verdict::Yellow ? clYellow : clLime;
}

QString check_ff(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

QString check_text(int n)
{
    return lookup_text(n, 0);
}

// The colour is set one way only here: one failing member turns the head red, and a member that
// passes afterwards leaves it so.
void check_head_red()
{
    if (Statik1 && Statik1->Panel171)
        Statik1->Panel171->setColor(clRed);
}

// A field of a result line as a number. The lines carry plain fixed-point
// texts ("-0,012345"): with at most 15 digits the digits form an exact
// integer and one division by an exact power of ten rounds correctly, as the
// strict conversion does. Anything else goes through that conversion, which
// raises on a text that is no number.
double check_number(QStringView field)
{
    static const double powers[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const QChar sep = FormatSettings().DecimalSeparator;
    const qsizetype n = field.size();
    qsizetype i = 0;
    // Only a minus is taken as a sign; a plus makes the text not plain and sends it to the strict
    // conversion.
    const bool negative = n > 0 && field[0] == QLatin1Char('-');
    if (negative)
        i = 1;
    qint64 digits = 0;
    int count = 0, decimals = 0;
    // An empty text or a lone minus has no character left at this point and so is not plain from
    // the start.
    bool point = false, plain = i < n;
    for (; i < n && plain; ++i) {
        const QChar ch = field[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digits = digits * 10 + (ch.unicode() - '0');
            // Zeros before the first significant digit of the whole part are not counted, those
            // after the separator are. "-0,012345" gives digits = 12345, count = 6 and decimals =
            // 6.
            if (digits != 0 || point)
                ++count;
            if (point)
                ++decimals;
        } else if (ch == sep && !point) {
            point = true;
        } else {
            plain = false;
        }
    }
    // Fifteen digits stay below 2^53, so the integer is exact as a double; 12345 / 1e6 then gives
    // 0.012345. A separator with nothing behind it, as in "5,", is left to the strict conversion.
    if (plain && count <= 15 && decimals <= 15 && !(point && decimals == 0)) {
        const double v = double(digits) / powers[decimals];
        return negative ? -v : v;
    }
    return StrToFloat(field.toString());
}

// Cuts the texts without copying their fields, because this runs for a whole list at each paint.
// The points keep the order of the list, which the drawing and the extremes rely on.
std::vector<LinePoint> check_line(TListBox* box)
{
    std::vector<LinePoint> line;
    const QStringList& items = box->items().list();
    line.reserve(static_cast<size_t>(items.size()));
    for (const QString& t : items) {
        // Fields 0, 1 and 3, each closed by ";".
        QStringView f[4];
        qsizetype start = 0;
        for (int k = 0; k < 4; ++k) {
            const qsizetype end = t.indexOf(QLatin1Char(';'), start);
            // The last field may lack its closing semicolon and then runs to the end of the text.
            // Fields beyond that come out empty, and check_number hands an empty one to the strict
            // conversion.
            f[k] = QStringView(t).mid(start, (end < 0 ? t.size() : end) - start);
            start = end < 0 ? t.size() : end + 1;
        }
        line.push_back({check_number(f[0]), check_number(f[1]), check_number(f[3])});
    }
    return line;
}

// Uses the calculation form without a test; check_frame_member has already returned when it does
// not exist.
double check_cell(int c, int r)
{
    const QString t = berechnung_DE->StringGrid3->cells(c, r);
    return t.isEmpty() ? 0.0 : StrToFloat(t);
}

double check_edit_value(TEdit* e)
{
    return e->text().isEmpty() ? 0.0 : StrToFloat(e->text());
}

// The fallback covers an empty edit only; other text that is no whole number makes StrToInt raise.
int check_whole(TEdit* e, int fallback)
{
    return e->text().isEmpty() ? fallback : StrToInt(e->text());
}

// The series a profile designation or series entry names: 0 80, 1 100, 2
// 100 x 160, 3 80/30, -1 none (a mounting rail).
int check_series_of(const QString& text)
{
    const QString t = text.trimmed();
    // The double sizes are tested before the single ones, since "100 x 160" also contains "100"
    // and "80/30" also contains "80"; in the other order they would come out as series 1 and 0.
    if (t.contains(QLatin1String("100/160")) || t.contains(QLatin1String("100 x 160")))
        return 2;
    if (t.contains(QLatin1String("80/30")) || t.contains(QLatin1String("80 x 30")))
        return 3;
    if (t.contains(QLatin1String("100")))
        return 1;
    if (t.contains(QLatin1String("80")))
        return 0;
    return -1;
}

// Index 0, no selection and a missing radio group all mean series 80.
FramePostSeries check_post_series()
{
    const int i = Statik1 && Statik1->RadioGroup6 ? Statik1->RadioGroup6->itemIndex() : 0;
    return i == 1 ? FramePostSeries::S100 : i == 2 ? FramePostSeries::S100x160 : FramePostSeries::S80;
}

// The plain connector of the level-1 series joins a level-1 profile of the
// same series; every other pair is left unchecked.
ConnectorVariant check_variant()
{
    // The chosen entry of RadioGroup3 counts first; the caption of Panel300 stands in when the
    // group is absent or nothing is selected.
    QString level;
    if (TRadioGroup* g = check_control<TRadioGroup>("RadioGroup3"); g && g->itemIndex() >= 0)
        level = g->items()[g->itemIndex()];
    else if (Statik1 && Statik1->Panel300)
        level = Statik1->Panel300->caption();
    const bool plain = PU_TX_DE_FB && PU_TX_DE_FB->RadioGroup4->itemIndex() == 0;
    if (!plain)
        return ConnectorVariant::None;
    // Series 2 and 3 and a text that names no series end in None, as no plain connector is checked
    // for them.
    const int s = check_series_of(level);
    return s == 0 ? ConnectorVariant::V80 : s == 1 ? ConnectorVariant::V100 : ConnectorVariant::None;
}

// The drawing factors of the member lines live in the workbench's settings
// edits "Biegung" (Edit20, default 10000) and "Moment" (Edit21, default 10);
// a workbench without them gets hidden ones, so the factors still carry
// from one paint to the next.
TEdit* check_factor_edit(const char* name, const char* initial)
{
    if (!Statik1)
        return nullptr;
    // An existing edit is returned with the text it holds, so the initial value counts only for
    // one created here.
    if (TEdit* e = check_control<TEdit>(name))
        return e;
    auto* e = new TEdit(Statik1);
    e->setObjectName(QLatin1String(name));
    e->setText(QLatin1String(initial));
    e->setVisible(false);
    check_forget_absent(name);
    return e;
}

// What one call hands to the check of its member: s scales lengths to pixels, d is the direction
// in which a post runs on the canvas, and fB and fM enlarge deflections and moments. lines_on
// governs the curves alone; the axes are drawn without it.
struct CheckSetup {
    double s = 1;
    int d = 1;
    double fB = 10000, fM = 10;
    bool lines_on = false;
    TCanvas* canvas = nullptr;
};

void check_pen(TCanvas* c, TColor colour, int width)
{
    c->Pen().setColor(colour);
    c->Pen().setWidth(width);
}

int check_px(double v)
{
    return trunc_px(v);
}

// Sets the size and the captions at each call. Result cells are left alone, so the rows of the
// other post survive while this one is written.
void check_grid_setup()
{
    TStringGrid* g = berechnung_DE->StringGrid4;
    g->setRowCount(14);
    g->setColCount(4);
    const char* labels[13] = {"",         "WBD_M_A1", "WBD_N_A1", "WBD_V_A1", "WBD_Summe_A1", "WBD_M_A2", "WBD_N_A2",
                              "WBD_V_A2", "WBD_Summe_A2", "STA_E1_M", "STA_E1_N", "STA_E1_V", ""};
    for (int r = 1; r <= 12; ++r)
        g->setCells(0, r, QLatin1String(labels[r]));
    g->setCells(1, 0, QStringLiteral("zul"));
    g->setCells(2, 0, QStringLiteral("vorh"));
    g->setCells(3, 0, QStringLiteral("%"));
}

void check_grid_row(int r, const GridRow& v)
{
    TStringGrid* g = berechnung_DE->StringGrid4;
    g->setCells(1, r, check_ff("0.0", v.capacity));
    g->setCells(2, r, check_ff("0.0", v.acting));
    g->setCells(3, r, check_ff("0.0", v.percent));
}

// Checks one post and writes its figures; post 1 also sets the drawing factors and fills the
// connector rows of the grid. It draws first, then gathers the input from the result table and
// edits, and then shows the verdicts.
void check_post(int post, int x, int y, int L, const CheckSetup& st)
{
    Tberechnung_DE* f = berechnung_DE;
    TListBox* list = post == 1 ? f->LB_V1 : f->LB_V2;
    const std::vector<LinePoint> line = check_line(list);
    TCanvas* c = st.canvas;
    const double s = st.s;
    const int d = st.d;
    // The curves stand outside the portal: to the left of post 1 and to the right of post 2. At s
    // = 0.5 the deflection axis lies 100 pixels from the post and the moment axis 200.
    const double side = post == 1 ? -1.0 : 1.0;
    const double xw = x + side * 200 * s, xm = x + side * 400 * s;
    if (c) {
        check_pen(c, clBlack, 1);
        c->MoveTo(check_px(xw), y);
        // Canvas y grows downwards, so d = -1 makes the post, and the lines beside it, run upwards
        // from y.
        c->LineTo(check_px(xw), check_px(y + L * s * d));
        c->MoveTo(check_px(xm), y);
        c->LineTo(check_px(xm), check_px(y + L * s * d));
        check_pen(c, clGreen, 2);
        c->MoveTo(check_px(xw), y);
        if (st.lines_on)
            for (const LinePoint& p : line)
                c->LineTo(check_px(xw + side * p.w * st.fB * s * d), check_px(y + p.u * s * d));
        c->Pen().setColor(clMaroon);
        c->MoveTo(check_px(xm), y);
        // Remembers where the line ends, so the moment curve can be closed back onto its axis
        // there.
        double lastU = 0;
        for (const LinePoint& p : line) {
            if (st.lines_on)
                c->LineTo(check_px(xm - side * p.M * st.fM * s), check_px(y + p.u * s * d));
            lastU = p.u;
        }
        c->LineTo(check_px(xm), check_px(y + lastU * s * d));
    }

    PostCheckInput in;
    in.post = post;
    in.line = line;
    in.Wy = StrToFloat((post == 1 ? f->Edit12 : f->Edit13)->text());
    in.G = StrToFloat((post == 1 ? f->Edit17 : f->Edit18)->text());
    in.H = PU_TX_DE_FB ? StrToFloat(PU_TX_DE_FB->Edit4->text()) : 0;
    // 1500, and 1000 for S below, stand in when the form is missing or the edit is empty.
    in.EB1 = PU_TX_DE_FB ? check_whole(PU_TX_DE_FB->Edit_EB1, 1500) : 1500;
    in.S = PU_TX_DE_FB ? check_whole(PU_TX_DE_FB->Edit5, 1000) : 1000;
    in.n = f->LB_Anker->items().Count();
    in.series = check_post_series();
    in.variant = check_variant();
    // Columns of the result table, three per member. For n = 4 level 1 takes 7 to 9, so post 1
    // reads its start in 7, post 2 its end in 9, and the length is in 8. The plate of post 1 is at
    // the chain's start, column 1, that of post 2 at its end, 3 · 5 = 15. A column of 0 means that
    // no frame of this size exists.
    int levelCol = 0, plateCol = 1, segCol = 0;
    switch (in.n) {
    case 2: levelCol = post == 1 ? 4 : 6; plateCol = post == 1 ? 1 : 9; segCol = 5; break;
    case 4: levelCol = post == 1 ? 7 : 9; plateCol = post == 1 ? 1 : 15; segCol = 8; break;
    case 6: levelCol = post == 1 ? 10 : 12; plateCol = post == 1 ? 1 : 21; segCol = 11; break;
    default: break;
    }
    if (levelCol > 0) {
        // The level's end force at the post: its fixed-end force and the
        // shear the frame adds by its end moments.
        in.N1 = check_cell(levelCol, 2) + check_cell(levelCol, 5);
        // Row 4 holds the end moments after step 2, not the fixed-end moments of row 3.
        in.M1 = check_cell(levelCol, 4);
        const QString a = f->StringGrid3->cells(segCol, 1);
        // 400 is used when the table has no level length.
        in.a = a.isEmpty() ? 400 : StrToInt(a);
        in.plate_M = check_cell(plateCol, 4);
        in.plate_V = check_cell(plateCol, 5);
    } else if (post == 1) {
        in.plate_M = check_cell(1, 4);
        in.plate_V = check_cell(1, 5);
    }
    // Levels 2 and 3 are no members of the chain, so their end forces come from the edits, which
    // step 2 overwrites with the frame's values when it could solve the frame.
    in.N2 = check_edit_value(post == 1 ? f->Edit_KE2L : f->Edit_KE2R);
    in.N3 = check_edit_value(post == 1 ? f->Edit_KE3L : f->Edit_KE3R);
    // Loads standing on this post's axis at a level go straight into the
    // post at that level's joint: its connector and its plate carry them.
    if (levelCol > 0) {
        const PostJointLoads joints = form_post_joint_loads(StrToInt(f->StringGrid3->cells(segCol, 1)));
        // Entries 0, 1 and 2 belong to levels 1, 2 and 3, on the left for post 1 and on the right
        // for post 2.
        const double* on = post == 1 ? joints.left : joints.right;
        in.N1 += on[0];
        in.N2 += on[1];
        in.N3 += on[2];
    }
    in.M2 = check_edit_value(post == 1 ? f->Edit_ME2L : f->Edit_ME2R);
    in.M3 = check_edit_value(post == 1 ? f->Edit_ME3L : f->Edit_ME3R);
    const PostCheckResult r = check_frame_post(in);

    check_caption(post == 1 ? "Panel203" : "Panel243", check_ff("0.00", r.ext.wabs()));
    // Only post 1 renews the factors, and it takes the extremes of post 2 into account, so both
    // posts are drawn to one measure. Its own curves are already drawn with the old factors;
    // members checked after this call read the new ones.
    if (post == 1) {
        const LineExtremes other = line_extremes(check_line(f->LB_V2));
        TEdit* e20 = check_factor_edit("Edit20", "10000");
        TEdit* e21 = check_factor_edit("Edit21", "10");
        const DrawingFactors nf = frame_drawing_factors(r.ext, other, in.n, {st.fM, st.fB});
        if (e21)
            e21->setText(FloatToStr(nf.fM));
        if (e20)
            e20->setText(FloatToStr(nf.fB));
    }
    if (post == 1) {
        check_caption("Panel217", check_ff("0.00", r.ext.Mmax / 1000));
        check_caption("Panel215", check_ff("0.00", r.ext.Mmin / 1000));
    } else {
        // Post 2 shows its moments with the sign turned: the largest turned
        // value stands under "max.", the smallest under "min.".
        check_caption("Panel184", check_ff("0.00", -r.ext.Mmin / 1000));
        // With Mmax = 500000 and Mmin = -200000 the panel for "max." shows 200 and this one -500.
        check_caption("Panel185", check_ff("0.00", -r.ext.Mmax / 1000));
    }
    check_caption(post == 1 ? "Panel210" : "Panel196", check_ff("0.0", r.sigma));
    const char* util = post == 1 ? "Panel290" : "Panel295";
    check_caption(util, check_ff("0.0 %", r.eta_profile));
    check_colour(util, verdict_colour(r.profile));
    // A red verdict does three things here and below: it turns the head red, adds a warning and
    // opens the category that holds the figure.
    if (r.profile == Verdict::Red) {
        check_head_red();
        add_statics_warning(post_profile_warning(check_text, post), 0);
        check_expand(post == 1 ? "CategoryPanel23" : "CategoryPanel28");
    }

    const char* platePanel = post == 1 ? "Panel286" : "Panel298";
    // Entry i is the connector of level i + 1, in the same order as eta_conn and conn of the
    // result.
    const char* conn[3] = {post == 1 ? "Panel305" : "Panel309", post == 1 ? "Panel411" : "Panel406",
                           post == 1 ? "Panel401" : "Panel395"};
    TStringGrid* g4 = f->StringGrid4;
    if (!r.checked) {
        // Nothing of an earlier run may stay: the anchor overview turns
        // column 2 into anchor loads.
        const int rows[2][7] = {{1, 2, 3, 4, 9, 11, 12}, {5, 6, 7, 8, 0, 0, 0}};
        // The zeros pad the shorter row of post 2 and are skipped, since row 0 of the grid holds
        // the headings. Post 1 also clears the connector rows, which post 2 does not write.
        for (int rr : rows[post - 1])
            if (rr > 0)
                for (int cc = 1; cc <= 3; ++cc)
                    g4->setCells(cc, rr, QString());
        for (const char* p : {platePanel, conn[0], conn[1], conn[2]}) {
            check_caption(p, not_checked_text());
            check_colour(p, clSilver);
        }
        add_statics_warning(not_checked_warning(check_text, post), 0);
        // The profile figures above stay valid and shown; just the plate and the connectors are
        // left out.
        return;
    }
    // Post 1 fills rows 1 to 4 and post 2 rows 5 to 8. The fourth row of a block is the sum and
    // takes a percentage only.
    const int base = post == 1 ? 1 : 5;
    check_grid_row(base, r.plate_M);
    check_grid_row(base + 1, r.plate_N);
    check_grid_row(base + 2, r.plate_V);
    g4->setCells(3, base + 3, check_ff("0.0", r.eta_plate));
    // Both plates write their utilisation one way, as the report prints it.
    check_caption(platePanel, check_ff("0.0 %", r.eta_plate));
    check_colour(platePanel, verdict_colour(r.plate));
    // Picks the wording of the plate warning; it has no influence on the verdict.
    const bool floor = konstruktionsauswahl && konstruktionsauswahl->SP_UP_FB->down();
    if (r.plate == Verdict::Red) {
        check_head_red();
        add_statics_warning(plate_warning(check_text, floor), 0);
        check_expand("CategoryPanel29");
    }
    // The grid has one set of connector rows, for level 1 at post 1. The connectors of both posts
    // appear on the panels below.
    if (post == 1) {
        check_grid_row(9, r.conn_M1);
        check_grid_row(11, r.conn_N);
        g4->setCells(3, 12, check_ff("0.0", r.eta_conn[0]));
    }
    for (int i = 0; i < 3; ++i) {
        check_caption(conn[i], check_ff("0.0 %", r.eta_conn[i]));
        check_colour(conn[i], verdict_colour(r.conn[i]));
        if (r.conn[i] == Verdict::Red) {
            check_head_red();
            add_statics_warning(connector_warning(check_text, i + 1), 0);
            check_expand("CategoryPanel29");
        }
    }
}

// Checks one level, 1 to 3, which also serves as index into the tables below. A level runs to the
// right from x, so the direction d plays no part, and positive deflections and moments are drawn
// downwards.
void check_level(int level, int x, int y, int L, const CheckSetup& st)
{
    Tberechnung_DE* f = berechnung_DE;
    TListBox* lists[3] = {f->LB_E1, f->LB_E2, f->LB_E3};
    TEdit* wy[3] = {f->Edit14, f->Edit15, f->Edit16};
    const std::vector<LinePoint> line = check_line(lists[level - 1]);
    const double s = st.s;
    if (TCanvas* c = st.canvas) {
        check_pen(c, clBlack, 1);
        c->MoveTo(x, y);
        c->LineTo(check_px(x + L * s), y);
        check_pen(c, clGreen, 2);
        c->MoveTo(x, y);
        if (st.lines_on)
            for (const LinePoint& p : line)
                c->LineTo(check_px(x + p.u * s), check_px(y + p.w * st.fB * s));
        c->Pen().setColor(clMaroon);
        c->MoveTo(x, y);
        double lastU = 0;
        for (const LinePoint& p : line) {
            if (st.lines_on)
                c->LineTo(check_px(x + p.u * s), check_px(y + p.M * st.fM * s));
            lastU = p.u;
        }
        c->LineTo(check_px(x + lastU * s), y);
    }
    LevelCheckInput in;
    in.level = level;
    in.line = line;
    in.Wy = StrToFloat(wy[level - 1]->text());
    in.EB1 = PU_TX_DE_FB ? check_whole(PU_TX_DE_FB->Edit_EB1, 1500) : 1500;
    in.S = PU_TX_DE_FB ? check_whole(PU_TX_DE_FB->Edit5, 1000) : 1000;
    in.series = check_post_series();
    // The joints' moments from the frame's end moments: level 1's in the
    // result table, levels 2 and 3's in their edits.
    const int n = f->LB_Anker->items().Count();
    // The length column of level 1 in the result table. For other anchor counts it is 0, and the
    // joint moments are then not handed over.
    const int mid = n == 2 ? 5 : n == 4 ? 8 : n == 6 ? 11 : 0;
    if (mid > 0) {
        if (level == 1) {
            // The start moment changes its sign and the end moment does not, and both are divided
            // by 1000: a start value of 250000 Nmm becomes -250.
            in.M_left = -check_cell(mid - 1, 4) / 1000;
            in.M_right = check_cell(mid + 1, 4) / 1000;
        } else {
            in.M_left = -check_edit_value(level == 2 ? f->Edit_ME2L : f->Edit_ME3L) / 1000;
            in.M_right = check_edit_value(level == 2 ? f->Edit_ME2R : f->Edit_ME3R) / 1000;
        }
        in.joints = true;
        // With three levels the lines of levels 2 and 3 hold the state 1 mm
        // past their position, the last one past post V2.
        const QString span = f->StringGrid3->cells(mid, 1);
        // The limit is set one millimetre short of the span: for a span of 3000 the last position
        // that counts is 2999.
        if (n == 6 && level > 1 && !span.isEmpty())
            in.last_u = StrToInt(span) - 1;
    }
    const LevelCheckResult r = check_frame_level(in);
    // Both edits are shared by the levels, so they hold the factors of the level checked last.
    f->faktorE1->setText(FloatToStr(r.factors.kf));
    f->korrekturE1->setText(FloatToStr(r.factors.kk));

    // maxP and minP: the panels under "max." and under "min." of the level.
    struct LevelPanels {
        const char *cat, *defl, *rel, *maxP, *minP, *stress, *util;
    };
    // One row per level, in the order in which LevelPanels declares its names; changing one
    // without the other would send figures to the wrong panels.
    static const LevelPanels panels[3] = {
        {"CategoryPanel26", "Panel278", "Panel262", "Panel277", "Panel275", "Panel270", "Panel301a"},
        {"CategoryPanel24", "Panel280", "Panel381", "Panel237", "Panel361", "Panel230", "Panel385"},
        {"CategoryPanel25", "Panel248", "Panel281", "Panel241", "Panel236", "Panel229", "Panel390"}};
    const LevelPanels& P = panels[level - 1];
    check_caption(P.defl, check_ff("0.00", r.w_checked));
    // The deflection has its own verdict, separate from the stress below, so a level can bring two
    // warnings in one run.
    if (!r.deflection_ok) {
        check_head_red();
        check_caption(P.rel, QStringLiteral("> L/200"));
        check_colour(P.rel, clRed);
        add_statics_warning(level_deflection_warning(check_text, level), 0);
        check_expand(P.cat);
    } else {
        check_caption(P.rel, QStringLiteral("< L/200"));
        check_colour(P.rel, clLime);
    }
    // A level shows its moments with the sign turned, as post 2 does: the
    // largest turned value stands under "max.", the smallest under "min.".
    check_caption(P.maxP, check_ff("0.00", -r.ext.Mmin / 1000));
    // Takes shown_Mmax and not the extreme of the line, while the panel for "max." does use the
    // line's own minimum.
    check_caption(P.minP, check_ff("0.00", -r.shown_Mmax / 1000));
    check_caption(P.stress, check_ff("0.0", r.sigma));
    check_caption(P.util, check_ff("0.0 %", r.eta));
    check_colour(P.util, verdict_colour(r.profile));
    if (r.profile == Verdict::Red) {
        check_head_red();
        add_statics_warning(level_profile_warning(check_text, level), 0);
        check_expand(P.cat);
    }
}

}  // namespace

// Runs for one member as it is drawn; x and y are its start on the canvas and L its length.
// Without the calculation form it does nothing. A key other than the five tested below gets the
// setup but no check.
void check_frame_member(const QString& key, int x, int y, double scale, int L)
{
    Tberechnung_DE* f = berechnung_DE;
    if (!f)
        return;
    check_grid_setup();
    PartContext& pc = part_context();
    pc.select(psBlueOutline);
    CheckSetup st;
    // The three targets give the scale differently: the portal form uses a fixed 0.5, the editor
    // passes a percentage, so 50 becomes 0.5, and other targets pass the factor itself.
    const int target = pc.env.draw_target;
    if (target == dtPortalForm) {
        pc.select(psNormal);
        st.s = 0.5;
    } else if (target == dtEditor) {
        st.s = scale / 100.0;
    } else {
        st.s = scale;
    }
    st.canvas = &pc.canvas;
    check_pen(st.canvas, clBlack, 1);
    // The factors are read anew for each member, so those that post 1 stored in an earlier call
    // apply here. An emptied edit leaves the default of CheckSetup.
    if (TEdit* e = check_factor_edit("Edit20", "10000"); e && !e->text().isEmpty())
        st.fB = StrToFloat(e->text());
    if (TEdit* e = check_factor_edit("Edit21", "10"); e && !e->text().isEmpty())
        st.fM = StrToFloat(e->text());
    // One design value stands beside the stress of both posts and the three levels, hence five
    // panels with the same text.
    const QString fyd = check_ff("0.0", frame_fyd);
    for (const char* p : {"Panel208", "Panel194", "Panel268", "Panel376", "Panel254"})
        check_caption(p, fyd);
    st.d = speicher_Trastel && speicher_Trastel->EditDEFB->text() == QLatin1String("FB") ? -1 : 1;
    st.lines_on = Statik1 && Statik1->Panel258 && Statik1->Panel258->caption() == QLatin1String("1");

    // A list with fewer than 6 entries is taken as not calculated. This also keeps out a new box,
    // whose one entry is its own name and no number. The member's panels then stay as they are.
    if (key == QLatin1String("TP_V1") && f->LB_V1->items().Count() >= 6)
        check_post(1, x, y, L, st);
    else if (key == QLatin1String("TP_V2") && f->LB_V2->items().Count() >= 6)
        check_post(2, x, y, L, st);
    else if (key == QLatin1String("TP_E1") && f->LB_E1->items().Count() >= 6)
        check_level(1, x, y, L, st);
    else if (key == QLatin1String("TP_E2") && f->LB_E2->items().Count() >= 6)
        check_level(2, x, y, L, st);
    else if (key == QLatin1String("TP_E3") && f->LB_E3->items().Count() >= 6)
        check_level(3, x, y, L, st);
    // Puts the pen back, since the canvas is shared with the drawing that called this.
    check_pen(st.canvas, clBlack, 1);
}

// Fits the result page to the number of anchor entries, n: categories and connector rows of levels
// the portal lacks are shut or hidden. For other counts the page stays as it is.
void show_portal_result_layout(int n)
{
    if (n != 2 && n != 4 && n != 6)
        return;
    const bool two = n >= 4, three = n >= 6;
    if (TCategoryPanel* p = check_control<TCategoryPanel>("CategoryPanel24")) {
        // A disabled category is also collapsed, so that figures of an earlier, larger portal do
        // not stay open to view; an enabled one is not opened here.
        p->setEnabled(two);
        if (!two)
            p->Collapse();
    }
    if (TCategoryPanel* p = check_control<TCategoryPanel>("CategoryPanel25")) {
        p->setEnabled(three);
        if (!three)
            p->Collapse();
    }
    for (const char* row : {"Panel408", "Panel403"})
        if (TPanel* p = check_control<TPanel>(row))
            p->setVisible(two);
    for (const char* row : {"Panel397", "Panel392"})
        if (TPanel* p = check_control<TPanel>(row))
            p->setVisible(three);
    // The height grows by 75 for each level whose rows are shown: 180 for one, 255 for two, 330
    // for three.
    if (TCategoryPanel* p = check_control<TCategoryPanel>("CategoryPanel29"))
        p->setPanelHeight(three ? 330 : two ? 255 : 180);
}
