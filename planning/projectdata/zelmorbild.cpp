#include "zelmorbild.h"

#include "Canvas.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "Menus.h"
#include "PaintControls.h"
#include "ProjectFiles.h"
#include "Pu_de_stu.h"
#include "StdCtrls.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

FormRef<Tzelmorbild> zelmorbild;

namespace {

// Item of the print dialog's page list that prints the appendix.
constexpr int appendix_page_item = 7;

TToolButton* tool_button(TToolBar* bar, const char* name, const QString& text)
{
    auto* b = new TToolButton(bar);
    b->setObjectName(QString::fromUtf8(name));
    b->setCaption(text);
    b->setHint(text);
    b->setShowHint(true);
    return b;
}

TMenuItem* menu_item(TMenuItem* parent, const char* name, const QString& caption)
{
    auto* item = new TMenuItem();
    item->setObjectName(QString::fromUtf8(name));
    item->setCaption(caption);
    parent->Add(item);
    return item;
}

TImage* hidden_image(QWidget* parent, const char* name)
{
    auto* i = new TImage(parent);
    i->setObjectName(QString::fromUtf8(name));
    i->setBounds(0, 0, 105, 105);
    i->setAutoSize(true);
    i->setVisible(false);
    return i;
}

TEdit* size_edit(QWidget* parent, const char* name, int left)
{
    auto* e = new TEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setBounds(left, 4, 60, 22);
    return e;
}

}

Tzelmorbild::Tzelmorbild()
{
    setObjectName(QStringLiteral("zelmorbild"));
    setCaption(QStringLiteral("Grafik einlesen"));
    setClientWidth(464);
    setClientHeight(520);

    ToolBar2 = new TToolBar(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setAlign(alTop);
    ToolBar2->setHeight(24);
    ToolBar2->setShowCaptions(true);
    MainMenu1 = new TMainMenu(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Datei1 = menu_item(MainMenu1->Items(), "Datei1", QStringLiteral("Datei"));
    Beenden1 = menu_item(Datei1, "Beenden1", QStringLiteral("Beenden"));
    ToolBar2->setMenu(MainMenu1);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setTop(24);
    ToolBar1->setAlign(alTop);
    ToolBar1->setHeight(26);
    ToolBar1->setShowCaptions(true);
    ToolBar1->setButtonWidth(96);
    ToolButton1 = tool_button(ToolBar1, "ToolButton1", QStringLiteral("Neu"));
    ToolButton2 = tool_button(ToolBar1, "ToolButton2", QStringLiteral("Grafik öffnen"));
    ToolButton4 = tool_button(ToolBar1, "ToolButton4", QStringLiteral("Grafik speichern"));
    ToolButton3 = tool_button(ToolBar1, "ToolButton3", QStringLiteral("Grafik löschen"));
    ToolButton3->setVisible(false);
    ToolButton5 = tool_button(ToolBar1, "ToolButton5", QStringLiteral("Drucken"));
    ToolBar1->arrange();

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setTop(50);
    Panel2->setAlign(alTop);
    Panel2->setHeight(84);
    Panel4 = new TPanel(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setCaption(QStringLiteral("Anlage zum Projekt"));
    Panel4->setAlignment(taLeftJustify);
    Panel4->setBounds(4, 4, 456, 22);
    Edit1 = new TEdit(Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("Kundenauftrag"));
    Edit1->setBounds(4, 30, 456, 22);
    CheckBox1 = new TCheckBox(Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setBounds(4, 58, 18, 20);
    CheckBox1->setEnabled(false);
    Label1 = new TLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Grafik in Vorschau, Druck und PDF übernehmen"));
    Label1->setBounds(26, 60, 420, 16);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setBounds(0, 0, 300, 30);
    Panel5->setVisible(false);
    Edit_W = size_edit(Panel5, "Edit_W", 4);
    Edit_H = size_edit(Panel5, "Edit_H", 70);
    CheckBox2 = new TCheckBox(Panel5);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setCaption(QStringLiteral("Stretch"));
    CheckBox2->setBounds(140, 4, 100, 20);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSimplePanel(true);
    StatusBar1->setSimpleText(QStringLiteral("unbenannt"));
    StatusBar1->setHeight(20);
    StatusBar1->setAlign(alBottom);

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBevelOuter(bvNone);
    Panel3->setColor(clWhite);
    Panel3->setAlign(alClient);
    Image1 = new TImage(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setBounds(0, 0, 464, 300);
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Lschen1 = menu_item(PopupMenu1->Items(), "Lschen1", QStringLiteral("Löschen"));
    Einfgen1 = menu_item(PopupMenu1->Items(), "Einfgen1", QStringLiteral("Einfügen"));
    Image1->setPopupMenu(PopupMenu1);

    Image2 = hidden_image(this, "Image2");
    Image3 = hidden_image(this, "Image3");
    Image4 = hidden_image(this, "Image4");

    OpenPictureDialog1 = new TOpenPictureDialog(this);
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->Filter = QStringLiteral("Grafik(*.bmp)|*.bmp");
    SaveDialog1->DefaultExt = QStringLiteral("bmp");

    ToolButton1->OnClick = [this](TObject* s) { ToolButton1Click(s); };
    ToolButton2->OnClick = [this](TObject* s) { ToolButton2Click(s); };
    ToolButton3->OnClick = [this](TObject* s) { ToolButton3Click(s); };
    ToolButton4->OnClick = [this](TObject* s) { ToolButton4Click(s); };
    Lschen1->OnClick = [this](TObject* s) { Lschen1Click(s); };
    Einfgen1->OnClick = [this](TObject* s) { Einfgen1Click(s); };
    CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    Beenden1->OnClick = [this](TObject* s) { Beenden1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

QString Tzelmorbild::report_picture_path()
{
    return user_data_folder() + QStringLiteral("/pontixA05.bmp");
}

void Tzelmorbild::FormActivate(TObject*)
{
    Panel4->setCaption(lookup_text(15));
    const std::pair<TToolButton*, int> hints[] = {
        {ToolButton1, 326}, {ToolButton2, 327}, {ToolButton3, 784}, {ToolButton5, 68}, {ToolButton4, 328}};
    for (const auto& [button, text] : hints) {
        button->setHint(lookup_text(text));
        button->setCaption(lookup_text(text));
    }
    ToolBar1->arrange();
    Label1->setCaption(lookup_text(992));
    // The picture's pop-up menu.
    Lschen1->setCaption(lookup_text(784));
    Einfgen1->setCaption(lookup_text(1456));
}

void Tzelmorbild::update_size_fields()
{
    Edit_H->setText(QString::number(Image2->height()));
    Edit_W->setText(QString::number(Image2->width()));
}

void Tzelmorbild::fit_shown_picture()
{
    Image1->setHeight(project_files::fit_height(Image2->height(), Image2->width(), Image1->width(), Image1->height()));
}

void Tzelmorbild::FormResize(TObject*)
{
    Image1->setWidth(Panel3->width());
    fit_shown_picture();
}

void Tzelmorbild::clear_picture()
{
    Image1->Picture()->Assign(Image4->Picture());
    Image2->Picture()->Assign(Image4->Picture());
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
    StatusBar1->setSimpleText(lookup_text(419));
}

void Tzelmorbild::ToolButton1Click(TObject*)
{
    clear_picture();
    Image1->setVisible(true);
    Image1->setBounds(0, 0, Panel3->width(), Panel3->height());
}

void Tzelmorbild::ToolButton3Click(TObject*)
{
    clear_picture();
}

void Tzelmorbild::Lschen1Click(TObject*)
{
    clear_picture();
    Image1->setVisible(true);
}

void Tzelmorbild::show_loaded(const QString& status)
{
    Image1->Picture()->Assign(Image2->Picture());
    Image1->setVisible(true);
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(true);
    StatusBar1->setSimpleText(status);
}

void Tzelmorbild::ToolButton2Click(TObject*)
{
    // Cancelling keeps the picture and the path that names it, so the next
    // save of the construction still finds the picture.
    if (OpenPictureDialog1->Execute()) {
        Image2->Picture()->LoadFromFile(OpenPictureDialog1->FileName);
        show_loaded(OpenPictureDialog1->FileName);
    }
    update_size_fields();
    fit_shown_picture();
}

void Tzelmorbild::Einfgen1Click(TObject*)
{
    // The clipboard is the user's: it is read, never emptied.
    if (clipboard_has_bitmap()) {
        TPicture pasted;
        if (clipboard_get_picture(pasted) && !pasted.empty()) {
            Image2->Picture()->Assign(&pasted);
            // The pasted picture has no file yet: the old path would bring
            // back a different picture with the construction.
            show_loaded(lookup_text(419));
        } else {
            Beep();
            ShowMessage(QStringLiteral("Error reading image from clipboard!"));
        }
    } else {
        Beep();
        ShowMessage(QStringLiteral("Cannot find image in clipboard!"));
    }
    update_size_fields();
    fit_shown_picture();
}

void Tzelmorbild::make_white_backed_copy()
{
    TBitmap copy;
    copy.SetSize(Image2->width(), Image2->height());
    if (!Image2->Picture()->empty())
        copy.Canvas()->Draw(0, 0, Image2->Picture()->Graphic());
    Image3->Picture()->Assign(&copy);
}

void Tzelmorbild::ToolButton4Click(TObject*)
{
    make_white_backed_copy();
    // Cancelling keeps the path of the picture, as cancelling an open does.
    if (SaveDialog1->Execute()) {
        Image3->Picture()->SaveToFile(SaveDialog1->FileName);
        StatusBar1->setSimpleText(SaveDialog1->FileName);
    }
}

void Tzelmorbild::FormClose(TObject*, TCloseAction&)
{
    make_white_backed_copy();
    QDir().mkpath(user_data_folder());
    Image3->Picture()->Bitmap()->SaveToFile(report_picture_path());
}

void Tzelmorbild::CheckBox1Click(TObject*)
{
    // The frame parts list prints on its own and leaves the page list alone.
    if (PU_DE_ST && PU_DE_ST->tag() != 0)
        return;
    if (Drucken && Drucken->CheckListBox1->Count() > appendix_page_item)
        Drucken->CheckListBox1->setChecked(appendix_page_item, CheckBox1->checked());
}

void Tzelmorbild::CheckBox2Click(TObject*)
{
}

void Tzelmorbild::Beenden1Click(TObject*)
{
    Close();
}

bool Tzelmorbild::restore_picture(const QString& path)
{
    const QFileInfo file(path);
    // A header that promises a picture is not enough: a cut or damaged file
    // is decoded here, so that it cannot break off the opening of the
    // construction that names it.
    bool picture = file.isFile() && !QImageReader(path).read().isNull();
    if (picture) {
        try {
            Image2->Picture()->LoadFromFile(path);
        } catch (const std::exception&) {
            picture = false;
        }
    }
    if (!picture) {
        StatusBar1->setSimpleText(lookup_text(419));
        ToolButton1Click(this);
        if (!path.isEmpty())
            Application->MessageBox(lookup_text(file.exists() ? 947 : 564) + QStringLiteral(":\r\n") + path,
                                    lookup_text(713), MB_OK | MB_ICONWARNING);
        return false;
    }
    show_loaded(path);
    update_size_fields();
    fit_shown_picture();
    return true;
}
