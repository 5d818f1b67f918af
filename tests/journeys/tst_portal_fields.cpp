// The portal window's dimension fields as a new user types into them: each
// field, left with a number outside what it takes, says so in the words
// that name the field and its one range, and keeps what it held; the
// portal then taken over has the dimensions the fields show.
#include "JourneyPortal.h"

using journey::Journey;

class TestPortalFields : public QObject {
    Q_OBJECT
private slots:
    /// The span "-1" was refused as outside "0 bis 100.000 mm", then 0 and
    /// 5000 as outside "500 … 4000 mm", after which the field showed 1000,
    /// not the 1200 it held; a post height of 0 passed its field and was
    /// refused only at "Übernehmen".
    void each_field_names_its_one_range_and_keeps_its_value()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_fields"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("portal_fields"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));

            j.step(QStringLiteral("the span: 1200, then -1, 0 and 5000"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit5"), QStringLiteral("1200"));
            for (const char* typed : {"-1", "0", "5000"}) {
                const QString said = journey::portal_field_refused(j, portal, QStringLiteral("Edit5"), QString::fromLatin1(typed));
                const QString words = QStringLiteral("Stützweite: %1 mm liegt außerhalb des erlaubten Bereichs. "
                                                     "Erlaubt: 500 bis 4.000 mm. Der bisherige Wert bleibt.")
                                          .arg(QLatin1String(typed));
                j.check(said == words, QStringLiteral("\"%1\" in the span: \"%2\"").arg(QLatin1String(typed), said));
                const QString shown = j.read(QStringLiteral("Edit5"), portal);
                j.check(shown == QLatin1String("1200"),
                        QStringLiteral("after \"%1\" the span shows \"%2\", not the 1200 it held").arg(QLatin1String(typed), shown));
            }
            j.shot(QStringLiteral("span_kept"), portal);

            j.step(QStringLiteral("the post height: 0"));
            const QString height = journey::portal_field_refused(j, portal, QStringLiteral("Edit4"), QStringLiteral("0"));
            j.check(height == QStringLiteral("Höhe: 0 mm liegt außerhalb des erlaubten Bereichs. "
                                             "Erlaubt: 1.555 bis 100.000 mm. Der bisherige Wert bleibt."),
                    QStringLiteral("a post height of 0: \"%1\"").arg(height));
            j.check(j.read(QStringLiteral("Edit4"), portal) == QLatin1String("1800"),
                    QStringLiteral("after 0 the post height shows \"%1\"").arg(j.read(QStringLiteral("Edit4"), portal)));

            j.step(QStringLiteral("level 1: 0, then 1400"));
            const QString level = journey::portal_field_refused(j, portal, QStringLiteral("Edit_EB1"), QStringLiteral("0"));
            j.check(level == QStringLiteral("Ebene 1 H: 0 mm liegt außerhalb des erlaubten Bereichs. "
                                            "Erlaubt: 300 bis 4.000 mm. Der bisherige Wert bleibt."),
                    QStringLiteral("level 1 at 0: \"%1\"").arg(level));
            j.check(j.read(QStringLiteral("Edit_EB1"), portal) == QLatin1String("1500"),
                    QStringLiteral("after 0 level 1 shows \"%1\"").arg(j.read(QStringLiteral("Edit_EB1"), portal)));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit_EB1"), QStringLiteral("1400"));
            j.shot(QStringLiteral("fields_kept"), portal);

            j.step(QStringLiteral("take the portal over"));
            journey::take_portal_over(j, portal);
            // The element list: x and y of each member, then its key.
            const QStringList rows = journey::element_rows(j);
            auto at = [&](const char* key) {
                for (const QString& r : rows)
                    if (r.section(QLatin1Char('|'), 7, 7) == QLatin1String(key))
                        return QPoint(r.section(QLatin1Char('|'), 0, 0).toInt(), r.section(QLatin1Char('|'), 1, 1).toInt());
                j.fail(QStringLiteral("no %1 in the element list:\n%2").arg(QLatin1String(key), rows.join(QLatin1Char('\n'))));
            };
            const QPoint v1 = at("TP_V1"), v2 = at("TP_V2"), e1 = at("TP_E1");
            j.check(v2.x() - v1.x() == 1200 && e1.y() == 1400,
                    QStringLiteral("the posts stand %1 mm apart, level 1 at %2 mm:\n%3")
                        .arg(v2.x() - v1.x())
                        .arg(e1.y())
                        .arg(rows.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalFields)
#include "tst_portal_fields.moc"
