// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace pelisato {

class KeyRegistry;

// Fills the VariantList fields of a key registry so that the variants of a text form a ring:
// from any member, the first entry of its VariantList leads to the next member, and from the last
// member back to the base (は → ば → ぱ → は). The katakana form of each text gets the katakana
// forms of the same texts, the half-width form (or, for a text without one, the half-width
// katakana form) the half-width forms.
//
// VariantList counts from 0 like every QStringList: "the first variant" is index 0.
class VariantRegistry final
{
public:
    // Works on registry, which must already hold every text and form that will be named.
    explicit VariantRegistry(KeyRegistry &registry);

    // Gives base its variants in order, each variant but the last the next one alone and the
    // last the base alone. A text or form that is not registered ends this call only, keeping
    // what it had already added; a failing chained call lets its caller go on.
    void RegisterVariants(const QString &base, const QStringList &variants);

    // Appends variant to the VariantList of text's entry; false (nothing changed) when text
    // is not registered.
    bool AddVariant(const QString &text, const QString &variant);

    // 0 outside RegisterVariants and during a top-level call, 1 during the calls it chains.
    int variantDepth() const { return variantDepth_; }

private:
    bool resetVariants(const QString &text);

    KeyRegistry &registry_;
    int variantDepth_ = 0;
};

// The start-up variant groups: the 29 kana groups, then "Ａ" to "Ｚ" each with its small letter.
void registerStartupVariants(KeyRegistry &registry);

} // namespace pelisato
