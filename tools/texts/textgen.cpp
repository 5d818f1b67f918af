// Build-time helper for the text store: checks the fifteen language lists,
// copies them where the programs read them, and writes the catalogue
// viewer's language files (line n = text n, UTF-8 with byte-order mark and
// CR LF) for German, English and Polish.
//
//   textgen <source folder> <store folder> <language file folder>
#include "TextStore.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

struct LanguageFile {
    const char* name;
    TextStore::List list;
};

const LanguageFile language_files[] = {
    {"SP001.qxr", TextStore::DE},
    {"SP002.qxr", TextStore::GB},
    {"SP003.qxr", TextStore::PL},
};

void write_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TextStoreError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TextStoreError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QByteArray language_file(const TextStore& store, TextStore::List list)
{
    QByteArray out("\xEF\xBB\xBF");
    // The catalogue viewer reads the program's own texts too (its messages).
    for (int n = 0; n <= TextStore::last_own_text && n < store.row_count(list); ++n) {
        QString text = store.text(list, n);
        // One line per text: a line break would shift every later text. The
        // catalogue's texts must have none; a message of the program's own
        // is shown on one line.
        if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
            if (n <= TextStore::last_text)
                throw TextStoreError(QStringLiteral("text %1 of list %2 holds a line break, which the catalogue "
                                                    "viewer's language files cannot carry")
                                         .arg(n)
                                         .arg(TextStore::list_stem(list)));
            text.replace(QLatin1String("\r\n"), QLatin1String(" "));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        out += text.toUtf8();
        out += "\r\n";
    }
    return out;
}

void run(const QString& source, const QString& store_dir, const QString& language_dir)
{
    TextStore store;
    store.load(source);
    QDir().mkpath(store_dir);
    QDir().mkpath(language_dir);
    for (int l = 0; l < TextStore::list_count; ++l) {
        const QString name = TextStore::list_stem(l) + QLatin1String(".txt");
        write_file(QDir(store_dir).filePath(name), file_bytes(QDir(source).filePath(name)));
    }
    for (const LanguageFile& f : language_files)
        write_file(QDir(language_dir).filePath(QLatin1String(f.name)), language_file(store, f.list));
}

}

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: textgen <source folder> <store folder> <language file folder>\n");
        return 2;
    }
    try {
        run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "textgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
