// The window icon is read from the Qt resource :/icons/varnomet.rgba, bare
// 128 x 128 RGBA pixels; this checks that the resource file publishes it there
// and that it is the picture of the icon files, alpha included.
#include <QFile>
#include <QImage>
#include <QTest>

class IconResourceTest : public QObject {
    Q_OBJECT

private slots:
    void windowIconPixelsArePublishedUnderTheirAlias()
    {
        QFile resource(QStringLiteral(":/icons/varnomet.rgba"));
        QVERIFY2(resource.open(QIODevice::ReadOnly), "no resource :/icons/varnomet.rgba");
        const QByteArray pixels = resource.readAll();
        QCOMPARE(pixels.size(), 128 * 128 * 4);
        const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), 128, 128, 128 * 4,
                             QImage::Format_RGBA8888);
        // The background around the picture is see-through.
        QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(picture.pixel(40, 60)), 255);

        const QImage png = QImage(QStringLiteral(ICON_PNG)).convertToFormat(QImage::Format_RGBA8888);
        QCOMPARE(png.size(), QSize(128, 128));
        QVERIFY(picture == png);
    }
};

QTEST_GUILESS_MAIN(IconResourceTest)
#include "tst_icon_resource.moc"
