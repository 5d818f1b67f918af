// Every message the three programs show comes from their texts in the
// language in use: no call that shows a message box, a message or a warning
// may be handed a written-out German or English sentence. The sources are
// read as they stand; a call is the name of a message routine (MessageBox,
// ShowMessage, MessageDlg and the programs' own ..._message, ..._alert,
// ..._warn, ..._warning routines) and its parenthesised arguments, and a
// literal in them that holds a word of three letters or more is a stray,
// unless it is named below as a fixed text. A sentence first kept in a
// variable escapes this check; the language tests read such messages on
// the screen.
#include "testmain.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <set>

namespace {

// Literal arguments of the message calls in one source, as
// "path<TAB>literal" with the path relative to the source tree.
QStringList message_literals(const QString& root, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("%1\tcannot be read").arg(path)};
    const QString src = QString::fromUtf8(f.readAll());
    const QString rel = QDir(root).relativeFilePath(path);
    static const QRegularExpression call(QStringLiteral(
        "\\b(\\w*(?:MessageBox|ShowMessage|MessageDlg|messageBox|[Mm]essage|[Aa]lert|[Ww]arn|[Ww]arning))\\s*\\("));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression word(QStringLiteral("[A-Za-z\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF]{3,}"));
    QStringList out;
    for (auto m = call.globalMatch(src); m.hasNext();) {
        const auto c = m.next();
        if (c.captured(1).startsWith(QLatin1Char('q')))   // qWarning and its kin write to the log
            continue;
        // The arguments: up to the matching parenthesis, strings skipped.
        qsizetype i = c.capturedEnd();
        int depth = 1;
        for (; i < src.size() && depth > 0; ++i) {
            const QChar ch = src[i];
            if (ch == QLatin1Char('"')) {
                for (++i; i < src.size() && src[i] != QLatin1Char('"'); ++i)
                    if (src[i] == QLatin1Char('\\'))
                        ++i;
            } else if (ch == QLatin1Char('(')) {
                ++depth;
            } else if (ch == QLatin1Char(')')) {
                --depth;
            }
        }
        const QString args = src.mid(c.capturedEnd(), i - c.capturedEnd());
        for (auto l = literal.globalMatch(args); l.hasNext();) {
            const QString text = l.next().captured(1);
            if (word.match(text).hasMatch())
                out << rel + QLatin1Char('\t') + text;
        }
    }
    return out;
}

}  // namespace

class TestMessageTexts : public QObject {
    Q_OBJECT

private slots:
    void every_message_has_a_text_number()
    {
        const QString root = qEnvironmentVariable("PONTIX_SOURCE_DIR");
        QVERIFY(QDir(root).exists(QStringLiteral("planning")));
        // Fixed texts, by their reason.
        const std::set<QString> fixed{
            // The program's and the update button's names, the same in every language.
            "planning/shell/ZelplanFrame.cpp\tPontix", "planning/shell/ZelplanHelp.cpp\tPontix",
            "planning/shell/ZelplanStart.cpp\tPontix", "planning/shell/ZelplanUpdate.cpp\tUpdate Pontix",
            "catalogue2014/HMkatalog.cpp\tPontix Katalog",
            // The picture window's clipboard messages are given as fixed texts.
            "planning/projectdata/zelmorbild.cpp\tError reading image from clipboard!",
            "planning/projectdata/zelmorbild.cpp\tCannot find image in clipboard!",
            // Frame-system designations ("Trastel", "Trastel TXX") put before a store text.
            "planning/frames/DatenTrastel.cpp\tTrastel ", "planning/input/PointFixing.cpp\tTrastel TXX "};
        QStringList strays;
        for (const char* folder : {"planning", "catalogue2014", "catalogue2022", "platform"}) {
            QDirIterator it(QDir(root).filePath(QLatin1String(folder)), {QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                for (const QString& entry : message_literals(root, it.next()))
                    if (!fixed.count(entry))
                        strays << entry;
        }
        for (const QString& s : strays)
            qInfo("message without a text number: %s", qPrintable(s));
        QVERIFY2(strays.isEmpty(), qPrintable(QString::number(strays.size()) + " messages without a text number"));
    }
};

PONTIX_TEST_MAIN(TestMessageTexts)
#include "tst_message_texts.moc"
