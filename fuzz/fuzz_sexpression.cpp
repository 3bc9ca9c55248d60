// SPDX-License-Identifier: MIT
// The reader of the Mozc helper's answers on arbitrary bytes: it never crashes or recurses
// without bound, the lookups the converter makes hold on whatever it read, and any text quoted
// for the helper reads back as itself.
#include "engines/mozc/sexpression.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

using namespace pelisato;
using pelisato::fuzz::check;

namespace {

void walk(const SExpression &expression, int depth)
{
    check(depth <= SExpression::maxDepth + 1, "no deeper than the limit");
    check(expression.isList() || expression.items().isEmpty(), "only lists have items");
    for (const SExpression &item : expression.items())
        walk(item, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<SExpression> expression = SExpression::parse(bytes)) {
        walk(*expression, 0);
        expression->path({u"output", u"preedit", u"segment", u"0", u"key"});
        expression->path({u"output", u"all-candidate-words", u"candidates"});
        expression->value(u"emacs-event-id").value_or(*expression).toInteger();
    }
    const QString text = QString::fromUtf8(bytes);
    const std::optional<SExpression> quoted = SExpression::parse(SExpression::quote(text));
    check(quoted.has_value() && quoted->text() == QString::fromUtf8(text.toUtf8()),
          "quoted text reads back");
    return 0;
}
