// SPDX-License-Identifier: MIT
#include "platform/keysender.h"
#include "platform/virtualkey.h"
#include "support/recordingtextsender.h"
#include "widgets/textarea.h"
#include "widgets/textareasend.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// A text area with the send command on it; typing is recorded and answers Typed.
struct Fixture
{
    QStringList log;
    RecordingSendNotice notice;
    TextArea area;
    FocusKeySender keys{&area};
    QStringList removed;
    TextAreaSend send{
        &area, notice,
        std::make_unique<RecordingTextSender>(log, u"typing"_s, TextSender::Result::Typed),
        [this](const QString &text) {
            removed.append(text);
            area.clear();
        }};

    void type(const QList<int> &codes)
    {
        for (int code : codes) {
            keys.sendKey(code, false);
            keys.sendKey(code, true);
        }
    }
};

const int K = 0x4B, A = 0x41, N = 0x4E;

} // namespace

class TestTextAreaSend : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ctrlEnterSendsTheCommittedText()
    {
        Fixture f;
        f.area.setPlainText(u"前\n"_s);
        f.area.moveCursor(QTextCursor::End);
        f.type({K, A, N, A}); // かな, still composed
        f.keys.sendKey(vk::Control, false);
        f.type({vk::Return});
        f.keys.sendKey(vk::Control, true);
        QCOMPARE(f.log, QStringList{u"typing: 前\nかな"_s});
        QCOMPARE(f.removed, QStringList{u"前\nかな"_s});
        QCOMPARE(f.area.toPlainText(), QString());
    }

    void plainEnterSendsNothing()
    {
        Fixture f;
        f.type({K, A, vk::Return, vk::Return});
        QVERIFY(f.log.isEmpty());
        QCOMPARE(f.area.toPlainText(), u"か\n"_s);
    }

    void emptyTextSendsNothing()
    {
        Fixture f;
        f.keys.sendKey(vk::Control, false);
        f.type({vk::Return});
        f.keys.sendKey(vk::Control, true);
        QVERIFY(f.log.isEmpty());
        QVERIFY(f.removed.isEmpty());
        QCOMPARE(f.area.toPlainText(), QString());
    }

    void armedSendRemovesOnlyTheSentText_data()
    {
        QTest::addColumn<QString>("typedMeanwhile");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("left");

        QTest::newRow("unchanged: the sent text goes")
            << QString() << QStringList{u"かく"_s} << QString();
        QTest::newRow("typed into while armed: the text stays")
            << u"け"_s << QStringList{} << u"かくけ"_s;
    }

    // The text area's own guard: a text changed between arming and typing is not removed.
    void armedSendRemovesOnlyTheSentText()
    {
        QFETCH(QString, typedMeanwhile);
        QFETCH(QStringList, removed);
        QFETCH(QString, left);
        QStringList log;
        RecordingSendNotice notice;
        TextArea area;
        auto typing =
            std::make_unique<RecordingTextSender>(log, u"typing"_s, TextSender::Result::Armed);
        RecordingTextSender *sender = typing.get();
        QStringList removedTexts;
        TextAreaSend send(&area, notice, std::move(typing), [&](const QString &text) {
            removedTexts.append(text);
            area.clear();
        });
        area.setPlainText(u"かく"_s);

        send.run();
        area.moveCursor(QTextCursor::End);
        area.insertPlainText(typedMeanwhile);
        sender->finish(TextSender::Result::Typed);

        QCOMPARE(log, QStringList{u"typing: かく"_s});
        QCOMPARE(removedTexts, removed);
        QCOMPARE(area.toPlainText(), left);
    }
};

QTEST_MAIN(TestTextAreaSend)
#include "test_textareasend.moc"
