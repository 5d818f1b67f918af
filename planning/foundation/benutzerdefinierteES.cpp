/*
 * Lets the user replace two calculation values and open the deformation window. The constructor
 * builds the controls with German design texts, and FormActivate then puts in the current language
 * and the values in force. Nothing is kept here: the factor is read from and written to a caption
 * in DatenmodulR, while the yield strength is read from one control of ZelPlan and written to
 * another. Both fields follow the same path: guarded when built, remembered when filled, and
 * checked by their own button before anything is stored. The guard and the button take their
 * limits from the same function, so the two checks cannot drift apart.
 */
#include "benutzerdefinierteES.h"

#include "DatenmodulR.h"
#include "NumberField.h"
#include "UserDefinedSettings.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "verformung.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"

FormRef<TbenutzerdefinierteES> benutzerdefinierteES;

namespace {

TPanel* label_panel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* p = new TPanel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setCaption(caption);
    p->setAlignment(taLeftJustify);
    p->setBevelOuter(bvNone);
    p->setBounds(left, top, width, 21);
    return p;
}

TButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* b = new TButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setCaption(caption);
    b->setBounds(left, top, width, 25);
    return b;
}

TLabel* heading(QWidget* parent, const char* name, const QString& caption, int top)
{
    auto* l = new TLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setCaption(caption);
    l->Font().setStyle(fsBold);
    l->setBounds(12, top, 400, 16);
    return l;
}

// The yield strength as typed: N/mm², within the strengths a steel has.
NumberLimits yield_strength_limits()
{
    return {double(min_yield_strength), double(max_yield_strength), true, false, QStringLiteral("N/mm^2")};
}

// The sprinkler factor as typed: from 1 (a smaller one would lower the
// pipe loads) to 10.
NumberLimits sprinkler_factor_limits()
{
    return {min_sprinkler_factor, max_sprinkler_factor, true, false, QString()};
}

}

TbenutzerdefinierteES::TbenutzerdefinierteES()
{
    setObjectName(QStringLiteral("benutzerdefinierteES"));
    setCaption(QStringLiteral("Benutzerdefinierte Einstellungen"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(430);
    setClientHeight(330);

    // Covers the whole client area and is the parent of all the other controls, so their positions
    // are relative to it.
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(bvNone);
    Panel1->setBounds(0, 0, 430, 330);

    Label2 = heading(Panel1, "Label2", QStringLiteral("Sicherheitsfaktor (Sprinkler)"), 10);
    Panel10 = label_panel(Panel1, "Panel10", QStringLiteral("Sicherheitsfaktor ="), 12, 32, 180);
    Panel11 = label_panel(Panel1, "Panel11", QStringLiteral("1,0"), 196, 32, 80);
    Panel12 = label_panel(Panel1, "Panel12", QStringLiteral("Sicherheitsfaktor neu ="), 12, 58, 180);
    Edit2 = new TEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setBounds(196, 58, 80, 21);
    Edit2->setAlignment(taRightJustify);
    Button3 = button(Panel1, "Button3", QStringLiteral("Ändern"), 290, 56, 120);
    // The name is handed over as a function, not as a fixed text, because FormActivate replaces
    // the caption it is derived from after this call.
    guard_number_field(Edit2, [this] { return sprinkler_factor_name(); }, sprinkler_factor_limits());

    Label3 = heading(Panel1, "Label3", QStringLiteral("Änderung Streckgrenze fy"), 100);
    Panel16 = label_panel(Panel1, "Panel16", QStringLiteral("Streckgrenze fy = 235 N/mm^2"), 12, 122, 300);
    Panel18 = label_panel(Panel1, "Panel18", QStringLiteral("Streckgrenze fy = "), 12, 148, 180);
    Edit3 = new TEdit(Panel1);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setBounds(196, 148, 60, 21);
    Edit3->setAlignment(taRightJustify);
    // No digits-only rule: a refused comma joined "235,5" into 2355. The
    // shared check sees and names what was typed, on its "Ändern" and when
    // the field is left (the sprinkler factor's "Ändern" closes the window
    // without reading it).
    guard_number_field(Edit3, [this] { return yield_strength_name(); }, yield_strength_limits());
    Panel19 = label_panel(Panel1, "Panel19", QStringLiteral("N/mm^2"), 260, 148, 50);
    Button4 = button(Panel1, "Button4", QStringLiteral("Ändern"), 312, 146, 98);
    StaticText3 = new TStaticText(Panel1);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setCaption(
        QStringLiteral("Geänderter Wert gilt nur für die aktuelle Berechnung des geöffneten Projekts."));
    StaticText3->setBounds(12, 176, 406, 16);

    Label4 = heading(Panel1, "Label4", QStringLiteral("Verformungskomponenten im Brandfall"), 212);
    Button5 = button(Panel1, "Button5", QStringLiteral("Verformung"), 12, 234, 150);

    Button1 = button(Panel1, "Button1", QStringLiteral("Beenden"), 290, 290, 120);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button3->OnClick = [this](TObject* s) { Button3Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    Button5->OnClick = [this](TObject* s) { Button5Click(s); };
}

// Runs at each activation, not just the first, and overwrites both fields with the values in
// force. Whatever was typed but not confirmed is lost then.
void TbenutzerdefinierteES::FormActivate(TObject*)
{
    // The controls have fixed pixel positions, so the font must not grow much with the screen's
    // density: 8 points are about 10.7 pixels at 96 dots per inch and would be 13.3 at 120, where
    // 7 points give about 11.7.
    const int size = Screen->pixelsPerInch() == 120 ? 7 : 8;
    Font().setSize(size);
    Panel1->Font().setSize(size);

    setCaption(lookup_text(332));
    Button1->setCaption(lookup_text(333));
    Label2->setCaption(lookup_text(536) + QStringLiteral(" (") + lookup_text(543) + QLatin1Char(')'));
    Panel10->setCaption(lookup_text(536) + QStringLiteral(" ="));
    // Panel12 and Panel18 do double duty: the names used in the number messages are cut from their
    // captions, so these must stay the field's name followed by an equals sign.
    Panel12->setCaption(lookup_text(647) + QStringLiteral(" ="));
    Button3->setCaption(lookup_text(366));
    Label3->setCaption(lookup_text(698) + QLatin1Char(' ') + lookup_text(247) + QStringLiteral(" fy "));
    Panel18->setCaption(lookup_text(677) + QStringLiteral(" fy = "));
    Button4->setCaption(lookup_text(366));
    StaticText3->setCaption(lookup_text(1414));
    Label4->setCaption(lookup_text(1408));
    Button5->setCaption(lookup_text(1033));

    // The caption of Panel5 is where the factor is kept. Without that window or panel, label and
    // field are filled with an empty text.
    const QString factor = DatenmodulR && DatenmodulR->Panel5 ? DatenmodulR->Panel5->caption() : QString();
    Panel11->setCaption(factor);
    Edit2->setText(factor);
    // Has to follow setText: the value remembered here is the one a refused input falls back to,
    // so remembering earlier would bring back the text from before this activation.
    remember_number(Edit2);

    // Read from Panel20, whereas Button4Click writes to Edit1; this window does not copy the one
    // to the other. If ZelPlan or the panel does not exist, an empty text is passed and
    // yield_strength_in_force settles the value.
    const double fy = yield_strength_in_force(ZelPlan && ZelPlan->Panel20 ? ZelPlan->Panel20->caption() : QString());
    // Formatted without decimals, so 235.0 appears as 235; label and field get the same string and
    // cannot differ.
    const QString shown = FormatFloat(QStringLiteral("0"), fy);
    Panel16->setCaption(lookup_text(247) + QStringLiteral(" fy = ") + shown + QStringLiteral(" N/mm^2"));
    Edit3->setText(shown);
    remember_number(Edit3);
}

// Checks, converts, stores, confirms and closes, in that order. Each early return leaves the
// window open and the stored factor as it was.
void TbenutzerdefinierteES::Button3Click(TObject*)
{
    // A factor below 1 would lower the pipe loads of a sprinkler system; a
    // text that is no number is refused with the shared message, the
    // previous factor back, nothing changed.
    if (!accept_number(Edit2, sprinkler_factor_name(), sprinkler_factor_limits()))
        return;
    const auto factor = sprinkler_factor_from_text(Edit2->text());
    // The conversion can still yield no value after the check has passed; the factor must not be
    // dereferenced then.
    if (!factor)
        return;
    // What is stored is the number formatted anew, not the typed text, so the caption that
    // FormActivate reads back has one uniform form.
    if (DatenmodulR && DatenmodulR->Panel5)
        DatenmodulR->Panel5->setCaption(format_sprinkler_factor(*factor));
    Application->MessageBox(lookup_text(647) + QLatin1Char(' ') + Edit2->text(), lookup_text(543), MB_OK);
    Close();
}

// Unlike the factor's button, this one shows no confirmation: an accepted value is handed over and
// the window closes at once.
void TbenutzerdefinierteES::Button4Click(TObject*)
{
    // A yield strength of 0 or of an unrealistic size would make every
    // design strength downstream meaningless: refused with the shared
    // message, the previous value back, nothing changed.
    if (!accept_number(Edit3, yield_strength_name(), yield_strength_limits()))
        return;
    const double fy = typed_number(Edit3);
    if (ZelPlan && ZelPlan->Edit1) {
        // Handed over as text with one decimal, so 235 arrives as 235 with a zero decimal and
        // finer digits are rounded away. The tag is set after the text, so code that reacts to the
        // text change still sees the old tag.
        ZelPlan->Edit1->setText(FormatFloat(QStringLiteral("0.0"), fy));
        ZelPlan->Edit1->setTag(1);
    }
    Close();
}

QString TbenutzerdefinierteES::yield_strength_name() const
{
    // Taking the name from the label keeps messages in the language shown: "Streckgrenze fy = "
    // loses its equals sign, then the blanks at the end, and "Streckgrenze fy" remains.
    return Panel18->caption().remove(QLatin1Char('=')).trimmed();
}

QString TbenutzerdefinierteES::sprinkler_factor_name() const
{
    return Panel12->caption().remove(QLatin1Char('=')).trimmed();
}

void TbenutzerdefinierteES::Button5Click(TObject*)
{
    // The window is modal, so this one stays open behind it and can be used again once it is
    // closed.
    if (verformung)
        verformung->ShowModal();
}

void TbenutzerdefinierteES::Button1Click(TObject*)
{
    // Stores nothing: a value typed without pressing its own button is dropped.
    Close();
}
