#include "ime/inputmethod.h"

#include "ime/conversion.h"
#include "ime/keymap.h"
#include "platform/virtualkey.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

// What romaji gives: kana with the letters that typed them, or letters that made no kana.
struct Piece
{
    QString kana;
    QString raw;
    bool literal = false;
};

void resolveOnce(const RomajiTable &table, QString &pending, QList<Piece> &out)
{
    if (pending.isEmpty())
        return;
    const RomajiRule *rule = table.rule(pending);
    // A rule must leave fewer letters than it took, or resolving would never end.
    if (rule && rule->next.size() < pending.size()) {
        out.append({rule->output, pending.left(pending.size() - rule->next.size()), false});
        pending = rule->next;
        return;
    }
    for (QChar c : std::as_const(pending))
        out.append({QString(c), QString(c), true});
    pending.clear();
}

void feed(const RomajiTable &table, QString &pending, QChar letter, QList<Piece> &out)
{
    for (;;) {
        const QString s = pending + letter;
        if (table.isPrefixOfLonger(s)) {
            pending = s;
            return;
        }
        if (const RomajiRule *rule = table.rule(s); rule && rule->next.size() < s.size()) {
            out.append({rule->output, s.left(s.size() - rule->next.size()), false});
            pending = rule->next;
            return;
        }
        if (pending.isEmpty()) {
            out.append({QString(letter), QString(letter), true});
            return;
        }
        resolveOnce(table, pending, out);
    }
}

// Hiragana of letters typed in an alphanumeric mode (F6 to F8 read them as romaji).
QString romajiToHiragana(const RomajiTable &table, const QString &raw)
{
    QList<Piece> pieces;
    QString pending;
    for (QChar c : raw) {
        if (c.isLetter() && c.unicode() < 0x80) {
            feed(table, pending, c.toLower(), pieces);
        } else {
            while (!pending.isEmpty())
                resolveOnce(table, pending, pieces);
            pieces.append({QString(c), QString(c), true});
        }
    }
    while (!pending.isEmpty())
        resolveOnce(table, pending, pieces);
    QString result;
    for (const Piece &piece : std::as_const(pieces))
        result += piece.literal ? ToFullWidth(piece.kana) : piece.kana;
    return result;
}

bool isFunctionConversionKey(int virtualKey)
{
    return virtualKey >= vk::F6 && virtualKey <= vk::F10;
}

// Keys that change no composition by being pressed alone.
bool isModifierOnly(int virtualKey)
{
    return isModifierKey(virtualKey) || virtualKey == vk::Capital || virtualKey == vk::LWin;
}

bool isCharacterKey(int virtualKey, bool shift)
{
    return letterOf(virtualKey, false) != QChar() || layoutCharacter(virtualKey, shift).has_value();
}

} // namespace

InputMethod::InputMethod(KanaKanjiConverter *converter, QObject *parent)
    : QObject(parent), converter_(converter), table_(&RomajiTable::standard())
{
}

InputMethod::~InputMethod() = default;

void InputMethod::setConverter(KanaKanjiConverter *converter)
{
    if (conversion_)
        backToReading();
    converter_ = converter;
}

void InputMethod::setMode(int mode)
{
    if (mode >= Hiragana && mode <= HalfAlphanumeric)
        mode_ = mode;
}

bool InputMethod::hasComposition() const
{
    return conversion_ || !elements_.isEmpty() || !pending_.isEmpty();
}

QString InputMethod::pendingShown() const
{
    return (mode_ == HalfKatakana || mode_ == HalfAlphanumeric) ? pending_ : ToFullWidth(pending_);
}

QString InputMethod::compositionText() const
{
    if (conversion_)
        return conversion_->text();
    QString text;
    for (int i = 0; i < elements_.size(); ++i) {
        if (i == caret_)
            text += pendingShown();
        text += elements_[i].text;
    }
    if (caret_ == elements_.size())
        text += pendingShown();
    return text;
}

int InputMethod::caret() const
{
    if (conversion_)
        return int(conversion_->text().size());
    int chars = 0;
    for (int i = 0; i < caret_; ++i)
        chars += int(elements_[i].text.size());
    return chars + int(pendingShown().size());
}

bool InputMethod::isConverting() const
{
    return conversion_ != nullptr;
}

int InputMethod::segmentCount() const
{
    return conversion_ ? conversion_->segmentCount() : 0;
}

int InputMethod::currentSegment() const
{
    return conversion_ ? conversion_->currentSegment() : -1;
}

int InputMethod::segmentStart(int index) const
{
    return conversion_ ? conversion_->segmentStart(index) : 0;
}

int InputMethod::segmentLength(int index) const
{
    return conversion_ ? conversion_->segmentLength(index) : 0;
}

QStringList InputMethod::candidates() const
{
    return conversion_ ? conversion_->candidates() : QStringList();
}

int InputMethod::candidateIndex() const
{
    return conversion_ ? conversion_->candidateIndex() : -1;
}

void InputMethod::selectCandidate(int index)
{
    if (!conversion_)
        return;
    conversion_->selectCandidate(index);
    listOpen_ = false;
    changed();
}

void InputMethod::setString(const QString &character)
{
    if (character.isEmpty())
        return;
    if (conversion_)
        commitConversion();
    lastFunctionKey_ = 0;
    finalizePending();
    for (QChar c : character)
        insertElement({QString(c), ToHalfWidth(QString(c)), false});
    changed();
}

void InputMethod::commit()
{
    if (conversion_) {
        commitConversion();
        return;
    }
    finalizePending();
    if (elements_.isEmpty())
        return;
    const QString text = compositionText();
    clearComposition();
    changed();
    Q_EMIT committed(text);
}

void InputMethod::cancel()
{
    conversion_.reset();
    clearComposition();
    changed();
}

void InputMethod::clearComposition()
{
    elements_.clear();
    reading_.clear();
    pending_.clear();
    caret_ = 0;
    listOpen_ = false;
    lastFunctionKey_ = 0;
}

bool InputMethod::processKey(int virtualKey, KeyModifiers modifiers)
{
    if (virtualKey == vk::Capital)
        capsLock_ = !capsLock_;
    if (isModifierOnly(virtualKey))
        return false;
    if (!isFunctionConversionKey(virtualKey))
        lastFunctionKey_ = 0;
    if (conversion_)
        return processConverting(virtualKey, modifiers);
    if (!elements_.isEmpty() || !pending_.isEmpty())
        return processComposing(virtualKey, modifiers);
    return processWithoutComposition(virtualKey, modifiers);
}

bool InputMethod::processWithoutComposition(int virtualKey, KeyModifiers modifiers)
{
    if (modifiers.ctrl || modifiers.alt)
        return false;
    if (virtualKey == vk::Space) {
        const bool wide = mode_ == Hiragana || mode_ == Katakana || mode_ == FullAlphanumeric;
        Q_EMIT committed(wide ? QStringLiteral("\u3000") : QStringLiteral(" "));
        return true;
    }
    if (!isCharacterKey(virtualKey, modifiers.shift))
        return false;
    return typeCharacterKey(virtualKey, modifiers);
}

bool InputMethod::processComposing(int virtualKey, KeyModifiers modifiers)
{
    if (modifiers.ctrl || modifiers.alt) {
        commit();
        return false;
    }
    if (isCharacterKey(virtualKey, modifiers.shift))
        return typeCharacterKey(virtualKey, modifiers);
    switch (virtualKey) {
    case vk::Space:
    case vk::Convert:
        startConversion();
        return true;
    case vk::Return:
        commit();
        return true;
    case vk::Escape:
        cancel();
        return true;
    case vk::Back:
        if (!pending_.isEmpty())
            pending_.chop(1);
        else if (caret_ > 0)
            elements_.removeAt(--caret_);
        changed();
        return true;
    case vk::Delete:
        finalizePending();
        if (caret_ < elements_.size())
            elements_.removeAt(caret_);
        changed();
        return true;
    case vk::Left:
    case vk::Right:
    case vk::Home:
    case vk::End:
        finalizePending();
        if (virtualKey == vk::Left)
            caret_ = qMax(0, caret_ - 1);
        else if (virtualKey == vk::Right)
            caret_ = qMin(int(elements_.size()), caret_ + 1);
        else
            caret_ = virtualKey == vk::Home ? 0 : int(elements_.size());
        changed();
        return true;
    case vk::Up:
    case vk::Down:
        return true; // nothing to choose before converting; the caret stays in the composition
    default:
        break;
    }
    if (isFunctionConversionKey(virtualKey)) {
        convertWhole(virtualKey);
        return true;
    }
    commit();
    return false;
}

bool InputMethod::processConverting(int virtualKey, KeyModifiers modifiers)
{
    if (!modifiers.ctrl && !modifiers.alt) {
        switch (virtualKey) {
        case vk::Space:
        case vk::Convert:
        case vk::Down:
            conversion_->nextCandidate();
            listOpen_ = true;
            changed();
            return true;
        case vk::Up:
            conversion_->previousCandidate();
            listOpen_ = true;
            changed();
            return true;
        case vk::Left:
        case vk::Right:
            if (modifiers.shift) {
                if (virtualKey == vk::Left)
                    conversion_->shrinkSegment();
                else
                    conversion_->growSegment();
            } else if (virtualKey == vk::Left) {
                conversion_->previousSegment();
            } else {
                conversion_->nextSegment();
            }
            listOpen_ = false;
            changed();
            return true;
        case vk::Return:
            commitConversion();
            return true;
        case vk::Escape:
        case vk::Back:
            backToReading();
            return true;
        default:
            break;
        }
        if (isFunctionConversionKey(virtualKey)) {
            backToReading();
            convertWhole(virtualKey);
            return true;
        }
        if (isCharacterKey(virtualKey, modifiers.shift)) {
            commitConversion();
            return typeCharacterKey(virtualKey, modifiers);
        }
    }
    // A key with no meaning in conversion commits first, then acts as it would.
    commitConversion();
    return false;
}

bool InputMethod::typeCharacterKey(int virtualKey, KeyModifiers modifiers)
{
    const bool kanaMode = mode_ == Hiragana || mode_ == Katakana || mode_ == HalfKatakana;
    const QChar letter = letterOf(virtualKey, modifiers.shift != capsLock_);
    if (letter != QChar()) {
        if (kanaMode && letter.isLower()) {
            feedLetter(letter);
        } else {
            finalizePending();
            insertLiteral(letter);
        }
        changed();
        return true;
    }
    const auto character = layoutCharacter(virtualKey, modifiers.shift);
    if (!character)
        return false;
    // A sign can finish a syllable ("n'" is ん).
    if (kanaMode && !pending_.isEmpty()) {
        const QString s = pending_ + character->ascii;
        if (table_->rule(s) || table_->isPrefixOfLonger(s)) {
            feedLetter(character->ascii);
            changed();
            return true;
        }
    }
    finalizePending();
    if (kanaMode)
        insertElement({kanaForm(QString(character->kana)), QString(character->ascii), false});
    else if (mode_ == FullAlphanumeric)
        insertElement({QString(character->fullWidth), QString(character->ascii), true});
    else
        insertElement({QString(character->ascii), QString(character->ascii), true});
    changed();
    return true;
}

void InputMethod::feedLetter(QChar letter)
{
    QList<Piece> pieces;
    feed(*table_, pending_, letter, pieces);
    for (const Piece &piece : std::as_const(pieces)) {
        if (piece.literal)
            insertLiteral(piece.kana.at(0));
        else
            insertKana(piece.kana, piece.raw);
    }
}

void InputMethod::finalizePending()
{
    while (!pending_.isEmpty())
        resolvePendingOnce();
}

void InputMethod::resolvePendingOnce()
{
    QList<Piece> pieces;
    resolveOnce(*table_, pending_, pieces);
    for (const Piece &piece : std::as_const(pieces)) {
        if (piece.literal)
            insertLiteral(piece.kana.at(0));
        else
            insertKana(piece.kana, piece.raw);
    }
}

QString InputMethod::kanaForm(const QString &kana) const
{
    switch (mode_) {
    case Katakana:
        return ToKatakana(kana);
    case HalfKatakana:
        return ToHalfKatakana(kana);
    default:
        return kana;
    }
}

void InputMethod::insertKana(const QString &kana, const QString &raw)
{
    const QString text = kanaForm(kana);
    for (int i = 0; i < text.size(); ++i)
        insertElement({QString(text.at(i)), i == 0 ? raw : QString(), false});
}

void InputMethod::insertLiteral(QChar character)
{
    const bool half = mode_ == HalfKatakana || mode_ == HalfAlphanumeric;
    const QString c(character);
    insertElement({half ? c : ToFullWidth(c), c, true});
}

void InputMethod::insertElement(const Element &element)
{
    elements_.insert(caret_, element);
    ++caret_;
}

void InputMethod::startConversion()
{
    finalizePending();
    const QString reading = ToHiragana(ToFullWidth(compositionText()));
    if (converter_ && converter_->isAvailable()) {
        auto conversion = std::make_unique<Conversion>(*converter_);
        if (conversion->start(reading)) {
            reading_ = elements_;
            conversion_ = std::move(conversion);
            listOpen_ = false;
            changed();
            return;
        }
    }
    changed();
    Q_EMIT conversionUnavailable();
}

void InputMethod::backToReading()
{
    if (!conversion_)
        return;
    conversion_->cancel();
    conversion_.reset();
    elements_ = reading_;
    reading_.clear();
    caret_ = int(elements_.size());
    listOpen_ = false;
    changed();
}

void InputMethod::commitConversion()
{
    if (!conversion_)
        return;
    const QString text = conversion_->commit();
    conversion_.reset();
    clearComposition();
    changed();
    Q_EMIT committed(text);
}

void InputMethod::convertWhole(int functionKey)
{
    finalizePending();
    if (lastFunctionKey_ == 0) {
        functionSource_ = elements_;
        functionCycle_ = 0;
    } else {
        functionCycle_ = functionKey == lastFunctionKey_ ? functionCycle_ + 1 : 0;
    }
    lastFunctionKey_ = functionKey;

    QString raw;
    for (const Element &e : std::as_const(functionSource_))
        raw += e.raw;

    QList<Element> converted;
    if (functionKey <= vk::F8) {
        QString hiragana;
        QString run;
        bool runAlphanumeric = false;
        auto flush = [&] {
            hiragana +=
                runAlphanumeric ? romajiToHiragana(*table_, run) : ToHiragana(ToFullWidth(run));
            run.clear();
        };
        for (const Element &e : std::as_const(functionSource_)) {
            if (!run.isEmpty() && e.alphanumeric != runAlphanumeric)
                flush();
            runAlphanumeric = e.alphanumeric;
            run += e.alphanumeric ? e.raw : e.text;
        }
        flush();
        const QString text = functionKey == vk::F6   ? hiragana
                             : functionKey == vk::F7 ? ToKatakana(hiragana)
                                                     : ToHalfKatakana(hiragana);
        for (int i = 0; i < text.size(); ++i)
            converted.append({QString(text.at(i)), i == 0 ? raw : QString(), false});
    } else {
        QString cased;
        switch (functionCycle_ % 3) {
        case 0:
            cased = toLowerLatin(raw);
            break;
        case 1:
            cased = toUpperLatin(raw);
            break;
        default:
            cased = toUpperLatin(raw.left(1)) + toLowerLatin(raw.mid(1));
            break;
        }
        for (QChar c : std::as_const(cased)) {
            const QString half(c);
            converted.append({functionKey == vk::F9 ? ToFullWidth(half) : half, half, true});
        }
    }
    elements_ = converted;
    caret_ = int(elements_.size());
    changed();
}

} // namespace pelisato
