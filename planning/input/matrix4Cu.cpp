#include "matrix4Cu.h"

#include "Buttons.h"
#include "Canvas.h"

#include <QApplication>
#include "ComCtrls.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

FormRef<Tmatrix4C> matrix4C;

Tmatrix4C::Tmatrix4C()
{
    setObjectName(QStringLiteral("matrix4C"));
    setCaption(QStringLiteral("matrix4C"));
    setClientWidth(811);
    setClientHeight(373);
    Font().setName(QStringLiteral("Tahoma"));

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(28);
    ToolBar1->setAlign(alTop);

    auto make = [this](const char* name) {
        auto* b = new TToolButton(ToolBar1);
        b->setObjectName(QLatin1String(name));
        b->setStyle(tbsCheck);
        b->setGrouped(true);
        b->setCaption(QLatin1String(name));
        b->setWidth(77);
        return b;
    };
    LW_PontixC = make("LW_PontixC");
    LRW_PontixC = make("LRW_PontixC");
    Decke_PontixC = make("Decke_PontixC");
    Lager_PontixC = make("Lager_PontixC");
    LW_Pontix = make("LW_Pontix");
    LRW_Pontix = make("LRW_Pontix");
    DE_AN_Pontix = make("DE_AN_Pontix");
    P_U_Pontix = make("P_U_Pontix");
    DE_RSchelle = make("DE_RSchelle");

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setHeight(41);
    Panel3->setAlign(alBottom);
    Panel2 = new TPanel(Panel3);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setBounds(8, 8, 80, 25);
    Edit1 = new TEdit(Panel3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(96, 8, 80, 21);
    Edit1->setText(QStringLiteral("0"));
    Edit1->setNumbersOnly(true);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    LW_PontixC->OnClick = [this](TObject* s) { LW_PontixCClick(s); };
    LRW_PontixC->OnClick = [this](TObject* s) { LRW_PontixCClick(s); };
    Decke_PontixC->OnClick = [this](TObject* s) { Decke_PontixCClick(s); };
    Lager_PontixC->OnClick = [this](TObject* s) { Lager_PontixCClick(s); };
    LW_Pontix->OnClick = [this](TObject* s) { LW_PontixClick(s); };
    LRW_Pontix->OnClick = [this](TObject* s) { LRW_PontixClick(s); };
    DE_AN_Pontix->OnClick = [this](TObject* s) { DE_AN_PontixClick(s); };
    P_U_Pontix->OnClick = [this](TObject* s) { P_U_PontixClick(s); };
    DE_RSchelle->OnClick = [this](TObject* s) { DE_RSchelleClick(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void Tmatrix4C::Timer1Timer(TObject*)
{
    for (TToolButton* b : {LW_PontixC, LRW_PontixC, Decke_PontixC, Lager_PontixC, DE_AN_Pontix, P_U_Pontix,
                           DE_RSchelle})
        if (b->down())
            b->OnClick(b);
    Timer1->setEnabled(false);
    floorAllowed_ = false;
}

ToolFacts Tmatrix4C::current_facts()
{
    std::vector<ToolRow> rows;
    TStringGrid* g = DBTeile->StringGrid1;
    Panel2->setCaption(QString::number(g->rowCount()));
    for (int r = 0; r < g->rowCount(); ++r)
        rows.push_back({g->cells(8, r), g->cells(11, r), g->cells(5, r)});
    return tool_facts(rows);
}

ToolContext Tmatrix4C::current_context() const
{
    ToolContext c;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("vorauswahl"))
            if (auto* b = input::control<TControl>(w, "SpeedButton3"))
                c.pipe_line_flag = b->tag();
    if (Statik1)
        c.fire_picture = Statik1->Image_brand->visible();
    c.fire_flag = input::fire_case();
    c.konstruk = input::konstruk();
    c.portal_on_floor = konstruktionsauswahl->SP_UP_FB->down();
    c.portal_from_ceiling = konstruktionsauswahl->SP_UP_DE->down();
    c.pipe_clamp = konstruktionsauswahl->SP_RS_DE->down();
    return c;
}

void Tmatrix4C::run(ToolSet set)
{
    const ToolFacts facts = tool_set_scans(set) ? current_facts() : ToolFacts{};
    apply(tool_actions(set, facts, current_context()));
}

namespace {
QImage store_picture(const QString& name)
{
    auto* img = input::control<TImage>(speicher, name.toLatin1().constData());
    if (!img || img->Picture()->empty())
        return {};
    return img->Picture()->Graphic()->toImage();
}
}  // namespace

void Tmatrix4C::apply(const ToolActions& actions)
{
    for (const ToolAction& a : actions) {
        QWidget* window = a.window == 'M' ? static_cast<QWidget*>(ZelPlan) : static_cast<QWidget*>(Statik1);
        if (a.property == ToolAction::TreeMenu) {
            if (auto* tree = input::control<TTreeView>(window, "TreeView2"))
                tree->setPopupMenu(a.value ? input::control<TPopupMenu>(window, "PopupMenu1") : nullptr);
            continue;
        }
        auto* c = input::control<TControl>(window, a.control.toLatin1().constData());
        if (!c)
            continue;
        switch (a.property) {
        case ToolAction::Enabled: c->setEnabled(a.value != 0); break;
        case ToolAction::Visible: c->setVisible(a.value != 0); break;
        case ToolAction::Width: c->setWidth(a.value); break;
        case ToolAction::Picture:
            if (auto* b = dynamic_cast<TSpeedButton*>(c))
                b->setGlyph(store_picture(a.picture));
            break;
        case ToolAction::PlaceFloor:
            if (!floorAllowed_)
                break;
            c->Click();
            DBTeile->Button2Click(nullptr);
            break;
        case ToolAction::TreeMenu: break;
        }
    }
}

void Tmatrix4C::LW_PontixCClick(TObject*) { run(ToolSet::LW_PontixC); }
void Tmatrix4C::LRW_PontixCClick(TObject*) { run(ToolSet::LRW_PontixC); }
void Tmatrix4C::Decke_PontixCClick(TObject*) { run(ToolSet::Decke_PontixC); }
void Tmatrix4C::Lager_PontixCClick(TObject*) { run(ToolSet::Lager_PontixC); }
void Tmatrix4C::LW_PontixClick(TObject*) { run(ToolSet::LW_Pontix); }
void Tmatrix4C::LRW_PontixClick(TObject*) { run(ToolSet::LRW_Pontix); }
void Tmatrix4C::DE_AN_PontixClick(TObject*) { run(ToolSet::DE_AN_Pontix); }
void Tmatrix4C::P_U_PontixClick(TObject*) { run(ToolSet::P_U_Pontix); }
void Tmatrix4C::DE_RSchelleClick(TObject*) { run(ToolSet::DE_RSchelle); }
