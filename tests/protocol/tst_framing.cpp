/*
 * Tests the hex framing of controller messages. A message is a run of bytes whose last byte is the
 * check byte of the bytes before it. EncodeFrame writes each byte as two upper-case hex characters
 * and ends the text with a carriage return, and DecodeFrame turns such text back into bytes.
 * CheckReply judges a received reply of known length as Accepted, Missing or Damaged. Each test
 * with a `_data` twin runs once per row, and several tests fill their output buffers with a marker
 * byte first, so that any write past the expected end shows up.
 */
#include "eeprom.h"
#include "framing.h"

#include <QtTest>

using namespace gsm;

namespace {

// Turns hex text into bytes, so each row can give a message as it would be written by hand.
QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a message, whose last byte is its check byte, with its framed text. For
    // example, the 2 bytes of "20E0" become 4 characters plus a carriage return.
    void encodeDecode_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("version request") << fromHex("20E0") << QByteArray("20E0\r");
        QTest::newRow("image read request") << fromHex("010000FF") << QByteArray("010000FF\r");
        QTest::newRow("version reply")
            << fromHex("2030312E3034F5") << QByteArray("2030312E3034F5\r");
        QTest::newRow("block reply") << fromHex("11000F00E2") << QByteArray("11000F00E2\r");
        QTest::newRow("digits and letters") << fromHex("000AA551") << QByteArray("000AA551\r");
    }
    void encodeDecode()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, text);
        const int n = static_cast<int>(message.size());
        // The last byte of each row must be the check byte of all the bytes before it.
        QCOMPARE(CheckByte(reinterpret_cast<const std::uint8_t *>(message.constData()),
                           static_cast<std::size_t>(n - 1)),
                 static_cast<std::uint8_t>(message.back()));

        char out[kMaxFrame + 1];
        // The buffer has room for one character past the largest frame and is filled with 0x55
        // beforehand, so a write past the carriage return would change the checked character.
        std::memset(out, 0x55, sizeof out);
        const int length =
            EncodeFrame(reinterpret_cast<const std::uint8_t *>(message.constData()), n, out);
        // Two characters per byte plus the carriage return, so 2 bytes give 5 characters.
        QCOMPARE(length, 2 * n + 1);
        QCOMPARE(QByteArray(out, length), text);
        QCOMPARE(out[length], char(0x55)); // nothing written past the carriage return

        std::uint8_t back[kMaxMessage];
        // Decoding gives back exactly the byte count and bytes that were encoded.
        QCOMPARE(DecodeFrame(text.constData(), static_cast<int>(text.size()), back), n);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(back), n), message);
    }

    // Only '0' to '9' and 'A' to 'F' give a value. Lower-case letters, other letters, the
    // characters next to the digits and letters, and bytes above 0x7F all give 0.
    void hexToNibble_data()
    {
        QTest::addColumn<char>("c");
        QTest::addColumn<unsigned>("value");
        QTest::newRow("0") << '0' << 0u;
        QTest::newRow("1") << '1' << 1u;
        QTest::newRow("9") << '9' << 9u;
        QTest::newRow("A") << 'A' << 10u;
        QTest::newRow("F") << 'F' << 15u;
        QTest::newRow("lower a") << 'a' << 0u;
        QTest::newRow("lower f") << 'f' << 0u;
        QTest::newRow("G") << 'G' << 0u;
        QTest::newRow("colon") << ':' << 0u;
        QTest::newRow("at") << '@' << 0u;
        QTest::newRow("high byte") << char(0xC1) << 0u;
    }
    void hexToNibble()
    {
        QFETCH(char, c);
        QFETCH(unsigned, value);
        QCOMPARE(HexToNibble(c), value);
    }

    // Only the low four bits count: 0xF5 gives '5' and 0x1F gives 'F'.
    void nibbleToHexIgnoresHighBits()
    {
        QCOMPARE(NibbleToHex(0x00), '0');
        QCOMPARE(NibbleToHex(0x0A), 'A');
        QCOMPARE(NibbleToHex(0xF5), '5');
        QCOMPARE(NibbleToHex(0x1F), 'F');
    }

    // A character with no hex value decodes as 0, so "a5" gives 0x05 and "G7" gives 0x07.
    // DecodeFrame itself does not reject such text.
    void decodeOddCharacters_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("byte");
        QTest::newRow("a5") << QByteArray("a5\r") << 0x05;
        QTest::newRow("G7") << QByteArray("G7\r") << 0x07;
    }
    void decodeOddCharacters()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, byte);
        std::uint8_t out[1] = {0xEE};
        QCOMPARE(DecodeFrame(text.constData(), static_cast<int>(text.size()), out), 1);
        QCOMPARE(int(out[0]), byte);
    }

    void decodeWritesExactlyItsBytes_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("version reply") << kVersionReplyChars;
        QTest::newRow("image reply") << kImageReplyChars;
    }
    // `count` characters of '1' decode to (count - 1) / 2 bytes of 0x11, so 15 characters give 7
    // bytes. The 0xEE just after them must stay untouched. The buffer has two spare bytes so that
    // such a write would land inside it.
    void decodeWritesExactlyItsBytes()
    {
        QFETCH(int, count);
        const QByteArray text(count, '1');
        std::uint8_t out[kMaxMessage + 2];
        std::memset(out, 0xEE, sizeof out);
        const int n = DecodeFrame(text.constData(), count, out);
        QCOMPARE(n, (count - 1) / 2);
        QCOMPARE(int(out[n - 1]), 0x11);
        QCOMPARE(int(out[n]), 0xEE);
    }

    // The check byte of no bytes is 0, two equal bytes give 0, and the single byte 0x20 gives
    // 0xE0.
    void checkByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("check");
        QTest::newRow("empty") << QByteArray() << 0x00;
        QTest::newRow("xor zero") << fromHex("5A5A") << 0x00;
        QTest::newRow("0x20") << fromHex("20") << 0xE0;
    }
    void checkByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, check);
        QCOMPARE(int(CheckByte(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()))),
                 check);
    }

    // Each row gives the text received, the length expected including the carriage return, and the
    // verdict. Text of the wrong length, or without a carriage return at its end, is Missing.
    // Full-length text whose check byte fails, or that has a lower-case letter, is Damaged.
    void replyRule_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("result");
        const int ok = int(ReplyCheck::Accepted), missing = int(ReplyCheck::Missing),
                  damaged = int(ReplyCheck::Damaged);
        QTest::newRow("good version reply") << QByteArray("2030312E3034F5\r") << 15 << ok;
        QTest::newRow("one character short") << QByteArray("2030312E3034F5") << 15 << missing;
        QTest::newRow("no carriage return at the end")
            << QByteArray("2030312E3034F5X") << 15 << missing;
        QTest::newRow("wrong check byte") << QByteArray("2030312E3034F4\r") << 15 << damaged;
        QTest::newRow("lower-case letter") << QByteArray("2030312e3034F5\r") << 15 << damaged;
        QTest::newRow("good block reply") << QByteArray("11000F00E2\r") << 11 << ok;
        QTest::newRow("block reply too long for its length")
            << QByteArray("11000F00E2\r0") << 11 << missing;
    }
    void replyRule()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, expected);
        QFETCH(int, result);
        std::uint8_t message[kMaxMessage];
        // At most one character more than expected is passed on. A reply that is too long then
        // arrives as expected + 1 characters, for example 12 for an expected 11, and is judged
        // Missing.
        const int received = qMin(int(text.size()), expected + 1);
        QCOMPARE(int(CheckReply(text.constData(), received, expected, message)), result);
    }
};

QTEST_GUILESS_MAIN(TestFraming)
#include "tst_framing.moc"
