#include "pfadang.h"

#include "DialogFont.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "FoundationRoutines.h"
#include "ProjectFiles.h"
#include "StdCtrls.h"
#include "Werbungu.h"
#include "projektstatik.h"

#include <algorithm>

FormRef<Tpfadang> pfadang;

namespace {

TLabel* plain_label(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* l = new TLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setCaption(caption);
    l->setLeft(left);
    l->setTop(top);
    return l;
}

}

Tpfadang::Tpfadang()
{
    setObjectName(QStringLiteral("pfadang"));
    setCaption(QStringLiteral("Pfad für Projekte"));
    setClientWidth(600);
    setClientHeight(400);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setWidth(200);
    Panel2->setAlign(alRight);
    Label10 = plain_label(Panel2, "Label10", QStringLiteral("Optionen"), 8, 8);
    Label10->Font().setStyle(fsBold);
    Label5 = plain_label(Panel2, "Label5", QStringLiteral("Arbeitspfad speichern"), 8, 40);
    Button1 = new TButton(Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("&Speichern"));
    Button1->setBounds(8, 60, 120, 26);
    Label8 = plain_label(Panel2, "Label8", QStringLiteral("Arbeitspfad wurde erfolgreich gespeichert."), 8, 96);
    Label8->setWordWrap(true);
    Label8->setAutoSize(false);
    Label8->setBounds(8, 96, 184, 48);
    Label8->Font().setColor(clGreen);
    Label8->setVisible(false);

    Label1 = plain_label(this, "Label1", QStringLiteral("Aktueller Projektpfad:"), 8, 8);
    Label3 = plain_label(this, "Label3", QString(), 8, 28);
    Label3->Font().setStyle(fsBold);
    Label6 = plain_label(this, "Label6", QStringLiteral("Baumstruktur"), 8, 64);
    DirectoryListBox1 = new TEdit(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setReadOnly(true);
    DirectoryListBox1->setBounds(8, 84, 300, 22);
    SelectFolderButton = new TButton(this);
    SelectFolderButton->setObjectName(QStringLiteral("SelectFolderButton"));
    SelectFolderButton->setCaption(QStringLiteral("..."));
    SelectFolderButton->setBounds(312, 84, 32, 22);
    Label7 = plain_label(this, "Label7", QStringLiteral("Dateien"), 8, 120);
    FileListBox1 = new TListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setMultiSelect(true);
    FileListBox1->setBounds(8, 140, 336, 190);
    Label4 = plain_label(this, "Label4", QStringLiteral("Dateianzeige"), 8, 340);
    FilterComboBox1 = new TComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setStyle(csDropDownList);
    FilterComboBox1->setBounds(8, 360, 336, 22);

    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVisible(false);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    DirectoryListBox1->OnChange = [this](TObject* s) { DirectoryListBox1Change(s); };
    SelectFolderButton->OnClick = [this](TObject* s) { SelectFolderButtonClick(s); };
    FilterComboBox1->OnChange = [this](TObject* s) { FilterComboBox1Change(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
}

QString Tpfadang::working_path_file()
{
    // Written for this user; the start-up reads the user's copy first.
    return user_file(WERBUNG ? WERBUNG->Edit1->text() : QString(), QStringLiteral("Data/pfad.qxr"),
                     UserFileAccess::Write);
}

void Tpfadang::FormActivate(TObject*)
{
    apply_dialog_font({this});
    setCaption(lookup_text(633));
    Label1->setCaption(lookup_text(634));
    Label5->setCaption(lookup_text(640));
    Label6->setCaption(lookup_text(635));
    Label7->setCaption(lookup_text(636));
    Label8->setCaption(lookup_text(641));
    Label10->setCaption(lookup_text(637));
    Label4->setCaption(lookup_text(639));
    Button1->setCaption(lookup_text(328));
    // The filter's captions follow the language; the entry chosen stays.
    const int chosen = std::max(0, FilterComboBox1->itemIndex());
    FilterComboBox1->Clear();
    filterMasks_.clear();
    const QString filter = lookup_text(525) + QStringLiteral(" (*.*)|*.*|") + lookup_text(239) + QStringLiteral(" (*.st1)|*.st1");
    for (const project_files::FileFilterEntry& e : project_files::file_filter_entries(filter)) {
        FilterComboBox1->items().Add(e.caption);
        filterMasks_ << e.masks.join(QLatin1Char(';'));
    }
    FilterComboBox1->setItemIndex(std::min(chosen, FilterComboBox1->items().Count() - 1));
    DirectoryListBox1->setText(Label3->caption());
    list_files();
}

void Tpfadang::list_files()
{
    const int i = FilterComboBox1->itemIndex();
    const QStringList masks = i >= 0 && i < filterMasks_.size() ? filterMasks_.at(i).split(QLatin1Char(';'))
                                                                 : QStringList{QStringLiteral("*.*")};
    FileListBox1->Clear();
    for (const QString& name : project_files::files_matching(DirectoryListBox1->text(), masks))
        FileListBox1->items().Add(name);
}

void Tpfadang::FilterComboBox1Change(TObject*)
{
    list_files();
}

void Tpfadang::SelectFolderButtonClick(TObject*)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::SelectFolder;
    request.title = lookup_text(635);
    request.initialDir = DirectoryListBox1->text();
    if (dialog_host().fileDialog(request))
        DirectoryListBox1->setText(request.fileName);
}

void Tpfadang::DirectoryListBox1Change(TObject*)
{
    Label8->setVisible(false);
    list_files();
}

void Tpfadang::Button1Click(TObject*)
{
    const QString folder = DirectoryListBox1->text();
    const QString project = projektstatik->Panel1->caption();
    Label7->setCaption(project_files::file_name_part(project));
    Memo1->Clear();
    Memo1->lines().Add(folder);
    Memo1->lines().SaveToFile(working_path_file());
    Label8->setVisible(true);
    Label3->setCaption(folder);
    // The current project moves to the new folder under its old name,
    // unless another project of that name is already there.
    if (!Label7->caption().isEmpty())
        projektstatik->Panel1->setCaption(project_files::repointed_project(project, folder));
}

void Tpfadang::FormResize(TObject*)
{
    if (width() < project_files::path_dialog_min_width)
        setWidth(project_files::path_dialog_min_width);
    if (height() < project_files::path_dialog_min_height)
        setHeight(project_files::path_dialog_min_height);
    DirectoryListBox1->setWidth(project_files::folder_tree_width(width(), Panel2->width()));
    SelectFolderButton->setLeft(DirectoryListBox1->left() + DirectoryListBox1->width() + 4);
    // The file list and the filter take the room beside the options panel.
    const int room = width() - Panel2->width() - 24;
    FileListBox1->setWidth(room);
    FileListBox1->setHeight(std::max(60, height() - FileListBox1->top() - 110));
    Label4->setTop(FileListBox1->top() + FileListBox1->height() + 10);
    FilterComboBox1->setBounds(FileListBox1->left(), Label4->top() + 20, room, FilterComboBox1->height());
}
