// The window icon is taken from the Qt resource :/icons/varnomet.png; this
// checks that the resource file publishes it there, whole and with alpha.
#include <QImage>
#include <QTest>

class IconResourceTest : public QObject {
    Q_OBJECT

private slots:
    void iconIsPublishedUnderItsAlias()
    {
        const QImage image(QStringLiteral(":/icons/varnomet.png"));
        QVERIFY2(!image.isNull(), "no image at :/icons/varnomet.png");
        QCOMPARE(image.size(), QSize(128, 128));
        QVERIFY(image.hasAlphaChannel());
        // The background around the picture is see-through.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(40, 60)), 255);
    }
};

QTEST_GUILESS_MAIN(IconResourceTest)
#include "tst_icon_resource.moc"
