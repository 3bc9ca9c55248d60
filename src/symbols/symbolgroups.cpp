// SPDX-License-Identifier: MIT
#include "symbols/symbolcatalogue.h"

#include <algorithm>
#include <string_view>

namespace pelisato {

namespace {

// The groups of the symbol board, one a line: head, cell, and the texts in menu order, parted by
// single spaces (no text holds a space, a tab or a line break). Each text is written with the
// character that code page 932 decodes to ("～" U+FF5E, "－" U+FF0D, "―" U+2015, "∥" U+2225,
// "￢" U+FFE2); characters that are easy to mistake are written by code point: U+0060 grave
// accent, U+005C (the 0x5C character shown as the yen sign), U+201C U+201D quotation marks,
// U+212B angstrom. The option menu writes what stands before the first ASCII "(" of a text
// longer than two characters, so the explanations stay in the texts. The groups are data, not
// code: built by code, the 825 texts made the largest function a start runs.
struct GroupRow
{
    std::u16string_view head;
    int cell;
    std::u16string_view texts;
};

// clang-format off
constexpr GroupRow groupRows[] = {
    {u"Σ", 0, u"Α Β Γ Δ Ε Ζ Η Θ Ι Κ Λ Μ Ν Ξ Ο Π Ρ Σ Τ Υ Φ Χ Ψ Ω \u0060 ´(アクサンテギュ) ｀(アクサングラーブ) ¨(ウムラウト) ~ ￣"},
    {u"ω", 1, u"α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ φ χ ψ ω \u0060 ´(アクサンテギュ) ｀(アクサングラーブ) ¨(ウムラウト) ~ ￣"},
    {u"Д", 2, u"А Б В Г Д Е Ё Ж З И К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Э Ю Я Й Ъ Ы Ь \u0060 ´(アクサンテギュ) ｀(アクサングラーブ) ¨(ウムラウト) ~ ￣"},
    {u"б", 3, u"а б в г д е ё ж з и к л м н о п р с т у ф х ц ч ш щ э ю я й ъ ы ь \u0060 ´(アクサンテギュ) ｀(アクサングラーブ) ¨(ウムラウト) ~ ￣"},
    {u"Ⅳ", 4, u"Ⅰ Ⅱ Ⅲ Ⅳ Ⅴ Ⅵ Ⅶ Ⅷ Ⅸ Ⅹ I II III IV V VI VII VIII IX X"},
    {u"ⅵ", 5, u"ⅰ ⅱ ⅲ ⅳ ⅴ ⅵ ⅶ ⅷ ⅸ ⅹ i ii iii iv v vi vii viii ix x"},
    {u"零", 6, u"零 壱 弐 参 肆 伍 陸 漆 捌 玖 捨 陌 佰 阡 仟 〇(ゼロ)"},
    {u"①", 7, u"① ② ③ ④ ⑤ ⑥ ⑦ ⑧ ⑨ ⑩ ⑪ ⑫ ⑬ ⑭ ⑮ ⑯ ⑰ ⑱ ⑲ ⑳"},
    {u"†", 8, u"※ * ＊ ･ ・ †(脚注／没年) ‡(脚注／没年) + ＋"},
    {u"()", 9, u"() （） {} ｛｝ [] ［］ 【】 〔〕 <> ＜＞ 〈〉 ≪≫(二重ギュメ(仏、ほか)) 《》(二重山括弧) ｢｣ 「」 『』 '' \"\" ‘’(英) \u201C\u201D(米) 〝〟(二重ミニュート(日)) ＇＇ ＂＂ ∧ ∨ ￢ ⌒"},
    {u"ﾞﾟ", 10, u"ﾞ ﾟ ｡ ､ , . ゛ ゜ 、 。 ， ．"},
    {u"々", 11, u"〃(同上) 々(漢字繰り返し) 仝(漢字繰り返し旧体) ゝ(ひらがな繰り返し清音) ゞ(ひらがな繰り返し濁音) ヽ(カタカナ繰り返し清音) ヾ(カタカナ繰り返し濁音) ー ～"},
    {u"〆", 12, u"〆(締め) §(節記号) ¶(段落記号) 〓(表示できない字の代替) _ ＿ -(半角マイナス) ‐(ハイフン) －(全角マイナス) ―(クォーテーションダッシュ)"},
    {u"㈱", 13, u"㈱ ㈲ ㈹ ㏍ K.K."},
    {u"㊤", 14, u"㊤ ㊥ ㊦ ㊧ ㊨"},
    {u"╋", 15, u"─ │ ┌ ├ └ ┬ ┼ ┴ ┐ ┤ ┘ ━ ┃ ┏ ┣ ┗ ┳ ╋ ┻ ┓ ┫ ┛ ┯ ┝ ┿ ┥ ┷ ┰ ┠ ╂ ┨ ┸"},
    {u"±", 20, u"±(加減算) +(加算) -(減算) *(乗算) /(除算) ^(階乗) |(Or) &(And) ,(桁区切り) .(小数点) ＋(加算) －(減算) ＊(乗算) ×(乗算) ／(除算) ÷(除算) ＾(階乗) ｜(Or) ￤(Or) ＆(And) ，(桁区切り) ．(小数点) √(ルート)"},
    {u"＝", 21, u"＝(等しい) ≒(ほぼ等しい) ≠(等しくない) ≡(合同) <(未満) >(超) ＜(未満) ＞(超) ≦(以下) ≧(以上) ≪(非常に小) ≫(非常に大) ⊂(真部分集合) ⊃(真部分集合を元として含む) ⊆(部分集合) ⊇(部分集合を元として含む) ∈(属する) ∋(元として含む) ∩(積集合) ∪(和集合) ∧(論理積(And)) ∨(論理和(Or)) ￣(論理否定(Not)) ￢(否定) ⇒(導出) ⇔(同値) ∞(無限大) ∴(ゆえに) ∵(なぜならば)"},
    {u"∠", 22, u"∠(角) ∟(直角) △(三角形) ⊿(直角三角形) ∥(平行) ≡(合同) ⊥(垂直) ⌒(弧) ∽(相似)"},
    {u"∀", 23, u"∀(すべての) ∂(偏微分) ∃(存在する) ∇(ナブラ) Δ(対称差(Xor)) ∑(直和集合／総和) ∫(積分) ∬(二重積分) ∮(周積分記号) ∞(無限大) ∽(相似) ∝(比例) ∴(ゆえに) ∵(なぜならば)"},
    {u"\u212B", 24, u"℃(摂氏度) °(ケルビン以外の温度) \u212B(オングストローム) ′(分) ″(秒) %(百分比) ％(百分比) ‰(千分比) π(円周率)"},
    {u"㎏", 25, u"㎎ ㎏ ㎜ ㎝ ㎞ ㎡ № ㏄ ㏍ mg kg mm cm km m2 No. cc KK"},
    {u"㍉", 26, u"㍉ ㌢ ㍍ ㌔ ㌃ ㌶ ㌘ ㌧ ㍑ ㌍ ㌫ ㍗ ㍊ ㌣ ㌦ ㌻"},
    {u"通貨", 27, u"@(単価) ＠ \\(日本円、人民元) ￥ 円 圓 銭 両 YEN ＼ $(米ほか) ＄ 弗 ㌦ ドル ￠(米ほか補助) セント ￡(英) ポンド ペンス(英補助) シリング(旧英ほか補助) ユーロ(欧州連合) フラン(旧仏ほか) サンチーム(旧仏補助(仏セント)) マルク(旧独ほか) ペニヒ(旧独ほか補助) リラ(伊ほか) ペソ(旧スペインほか) ルーブル(ロシアほか) ルピー(インドほか) 人民元(中国) ユアン ウォン(韓国) Gold ゴールド ギル(FF) 銅貨 銀貨 金貨 §(シムシティ) シムオリオン アウルム アルゲント"},
    {u"☆", 30, u"◯ ● ◎ ○ 〇 △ ▲ ▽ ▼ ⊿ ◆ ■ □ ◇ ★ ☆ ※ ＊ ＠"},
    {u"♪", 31, u"♪ ♭ ♯"},
    {u"♀", 32, u"♂ ♀"},
    {u"〒", 33, u"〒 ℡ http://www."},
    {u"→", 34, u"← ↑ → ↓ ⇒ ⇔ ∧ ∨ rｧ -> <- => <="},
    {u"…", 35, u"･ ・(二重ハイフン(カタカナ語の区切り)) ‥(二点リーダ) …(三点リーダ) : ： ─ │ ∴ ∵ ¨"},
    {u"!?", 36, u"! ? # \\ $ % & @ * ~ _ / | , . : ; ！ ？ ＃ ￥ ＄ ％ ＆ ＠ ＊ ～ ＼ ＿ ／ ｜ ， ． ： ；"},
    {u"元号", 40, u"平成 ㍻ H 昭和 ㍼ S 大正 ㍽ T ㍾ M"},
    {u"月", 41, u"1月 １月 一月 睦月 January JAN 2月 ２月 二月 如月 February 3月 ３月 三月 弥生 March 4月 ４月 四月 卯月 April 5月 ５月 五月 皐月 May 6月 ６月 六月 水無月 June 7月 ７月 七月 文月 July 8月 ８月 八月 葉月 August 9月 ９月 九月 長月 September 10月 １０月 十月 神無月 神有月 October 11月 １１月 十一月 霜月 November 12月 １２月 十二月 師走 December"},
    {u"曜日", 42, u"日曜日 Sunday SUN 月曜日 Monday MON 火曜日 Tuesday TUE 水曜日 Wednesday WED 木曜日 Thursday THU 金曜日 Friday FRI 土曜日 Saturday SAT"},
    {u"干支", 43, u"子 鼠 丑 牛 寅 虎 卯 兎 辰 竜 巳 蛇 午 馬 未 羊 申 猿 酉 鶏 戌 犬 亥 猪"},
    {u"星座", 44, u"牡羊座 白羊宮 アリエス Aries 牡牛座 金牛宮 タウラス Taurus 双子座 双児宮 ジェミニ Gemini 蟹座 巨蟹宮 キャンサー Cancer 獅子座 獅子宮 レオ Leo 乙女座 処女宮 バルゴ Virgo 天秤座 天秤宮 ライブラ Libra 蠍座 天蝎宮 スコーピオ Scorpio 蛇遣座 オフィウクス Ophiuchus 射手座 人馬宮 サジタリアス Sagittarius 山羊座 磨羯宮 カプリコーン Capricorn 水瓶座 宝瓶宮 アクエリアス Aquarius 魚座 双魚宮 ピスケス Pisces"},
    {u"天使", 45, u"熾天使 セラフィム Seraphim 智天使 ケルビム Cherubim 座天使 スローンズ Thrones 主天使 ドミニオンズ Dominions 力天使 ヴァーチュズ Virtues 能天使 パワーズ Powers 権天使 プリンシパリティーズ Principalities 大天使 アークエンジェルス Archangels 天使 エンジェルス Angels"},
    {u"天体", 46, u"太陽 Sun 水星 Mercury 金星 Venus 地球 Earth 月 Moon 火星 Mars 木星 Jupiter 土星 Saturn 天王星 Uranus 海王星 Neptune 冥王星 Pluto"},
    {u"温度", 47, u"度 ° ケルビン 開氏度 絶対度 熱力学温度 K Ｋ セルシウス度 摂氏度 C Ｃ ℃ ファーレンハイト度 華氏度 F Ｆ ランキン度 蘭氏度 R Ｒ ドリール度 德氏度(実際にはない表記) D Ｄ ニュートン度 牛氏度(実際にはない表記) N Ｎ レオミュール度 列氏度 Re Ｒｅ レーマー度 羅氏度(実際にはない表記) Ro Ｒｏ"},
};
// clang-format on

// A string over static data, which it does not copy.
QString staticString(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(text.data()),
                                qsizetype(text.size()));
}

} // namespace

QList<SymbolGroup> symbolGroups()
{
    QList<SymbolGroup> groups;
    groups.reserve(std::size(groupRows));
    for (const GroupRow &row : groupRows) {
        QStringList texts;
        texts.reserve(std::count(row.texts.begin(), row.texts.end(), u' ') + 1);
        for (std::u16string_view rest = row.texts; !rest.empty();) {
            const std::size_t space = rest.find(u' ');
            texts.append(staticString(rest.substr(0, space)));
            rest = space == rest.npos ? std::u16string_view() : rest.substr(space + 1);
        }
        groups.append({staticString(row.head), row.cell, texts});
    }
    return groups;
}

} // namespace pelisato
