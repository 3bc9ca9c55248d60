// SPDX-License-Identifier: MIT
#include "symbols/symbolcatalogue.h"

using namespace Qt::StringLiterals;

namespace pelisato {

// The groups of the symbol board: head, cell, texts. Each text is written with the character
// that code page 932 decodes to ("～" U+FF5E, "－" U+FF0D, "―" U+2015, "∥" U+2225, "￢" U+FFE2);
// characters that are easy to mistake are written by code point: U+0060 grave accent, U+005C
// (the 0x5C character shown as the yen sign), U+201C U+201D quotation marks, U+212B angstrom.
// A text never holds a tab or a line break; the option menu writes what stands before the first
// ASCII "(" of a text longer than two characters, so the explanations stay in the texts.
QList<SymbolGroup> symbolGroups()
{
    // clang-format off
    return {
        {u"Σ"_s, 0, {u"Α"_s, u"Β"_s, u"Γ"_s, u"Δ"_s, u"Ε"_s, u"Ζ"_s, u"Η"_s, u"Θ"_s, u"Ι"_s, u"Κ"_s, u"Λ"_s, u"Μ"_s, u"Ν"_s, u"Ξ"_s, u"Ο"_s, u"Π"_s, u"Ρ"_s, u"Σ"_s, u"Τ"_s, u"Υ"_s, u"Φ"_s, u"Χ"_s, u"Ψ"_s, u"Ω"_s, u"\u0060"_s, u"´(アクサンテギュ)"_s, u"｀(アクサングラーブ)"_s, u"¨(ウムラウト)"_s, u"~"_s, u"￣"_s}},
        {u"ω"_s, 1, {u"α"_s, u"β"_s, u"γ"_s, u"δ"_s, u"ε"_s, u"ζ"_s, u"η"_s, u"θ"_s, u"ι"_s, u"κ"_s, u"λ"_s, u"μ"_s, u"ν"_s, u"ξ"_s, u"ο"_s, u"π"_s, u"ρ"_s, u"σ"_s, u"τ"_s, u"υ"_s, u"φ"_s, u"χ"_s, u"ψ"_s, u"ω"_s, u"\u0060"_s, u"´(アクサンテギュ)"_s, u"｀(アクサングラーブ)"_s, u"¨(ウムラウト)"_s, u"~"_s, u"￣"_s}},
        {u"Д"_s, 2, {u"А"_s, u"Б"_s, u"В"_s, u"Г"_s, u"Д"_s, u"Е"_s, u"Ё"_s, u"Ж"_s, u"З"_s, u"И"_s, u"К"_s, u"Л"_s, u"М"_s, u"Н"_s, u"О"_s, u"П"_s, u"Р"_s, u"С"_s, u"Т"_s, u"У"_s, u"Ф"_s, u"Х"_s, u"Ц"_s, u"Ч"_s, u"Ш"_s, u"Щ"_s, u"Э"_s, u"Ю"_s, u"Я"_s, u"Й"_s, u"Ъ"_s, u"Ы"_s, u"Ь"_s, u"\u0060"_s, u"´(アクサンテギュ)"_s, u"｀(アクサングラーブ)"_s, u"¨(ウムラウト)"_s, u"~"_s, u"￣"_s}},
        {u"б"_s, 3, {u"а"_s, u"б"_s, u"в"_s, u"г"_s, u"д"_s, u"е"_s, u"ё"_s, u"ж"_s, u"з"_s, u"и"_s, u"к"_s, u"л"_s, u"м"_s, u"н"_s, u"о"_s, u"п"_s, u"р"_s, u"с"_s, u"т"_s, u"у"_s, u"ф"_s, u"х"_s, u"ц"_s, u"ч"_s, u"ш"_s, u"щ"_s, u"э"_s, u"ю"_s, u"я"_s, u"й"_s, u"ъ"_s, u"ы"_s, u"ь"_s, u"\u0060"_s, u"´(アクサンテギュ)"_s, u"｀(アクサングラーブ)"_s, u"¨(ウムラウト)"_s, u"~"_s, u"￣"_s}},
        {u"Ⅳ"_s, 4, {u"Ⅰ"_s, u"Ⅱ"_s, u"Ⅲ"_s, u"Ⅳ"_s, u"Ⅴ"_s, u"Ⅵ"_s, u"Ⅶ"_s, u"Ⅷ"_s, u"Ⅸ"_s, u"Ⅹ"_s, u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s, u"VI"_s, u"VII"_s, u"VIII"_s, u"IX"_s, u"X"_s}},
        {u"ⅵ"_s, 5, {u"ⅰ"_s, u"ⅱ"_s, u"ⅲ"_s, u"ⅳ"_s, u"ⅴ"_s, u"ⅵ"_s, u"ⅶ"_s, u"ⅷ"_s, u"ⅸ"_s, u"ⅹ"_s, u"i"_s, u"ii"_s, u"iii"_s, u"iv"_s, u"v"_s, u"vi"_s, u"vii"_s, u"viii"_s, u"ix"_s, u"x"_s}},
        {u"零"_s, 6, {u"零"_s, u"壱"_s, u"弐"_s, u"参"_s, u"肆"_s, u"伍"_s, u"陸"_s, u"漆"_s, u"捌"_s, u"玖"_s, u"捨"_s, u"陌"_s, u"佰"_s, u"阡"_s, u"仟"_s, u"〇(ゼロ)"_s}},
        {u"①"_s, 7, {u"①"_s, u"②"_s, u"③"_s, u"④"_s, u"⑤"_s, u"⑥"_s, u"⑦"_s, u"⑧"_s, u"⑨"_s, u"⑩"_s, u"⑪"_s, u"⑫"_s, u"⑬"_s, u"⑭"_s, u"⑮"_s, u"⑯"_s, u"⑰"_s, u"⑱"_s, u"⑲"_s, u"⑳"_s}},
        {u"†"_s, 8, {u"※"_s, u"*"_s, u"＊"_s, u"･"_s, u"・"_s, u"†(脚注／没年)"_s, u"‡(脚注／没年)"_s, u"+"_s, u"＋"_s}},
        {u"()"_s, 9, {u"()"_s, u"（）"_s, u"{}"_s, u"｛｝"_s, u"[]"_s, u"［］"_s, u"【】"_s, u"〔〕"_s, u"<>"_s, u"＜＞"_s, u"〈〉"_s, u"≪≫(二重ギュメ(仏、ほか))"_s, u"《》(二重山括弧)"_s, u"｢｣"_s, u"「」"_s, u"『』"_s, u"''"_s, u"\"\""_s, u"‘’(英)"_s, u"\u201C\u201D(米)"_s, u"〝〟(二重ミニュート(日))"_s, u"＇＇"_s, u"＂＂"_s, u"∧"_s, u"∨"_s, u"￢"_s, u"⌒"_s}},
        {u"ﾞﾟ"_s, 10, {u"ﾞ"_s, u"ﾟ"_s, u"｡"_s, u"､"_s, u","_s, u"."_s, u"゛"_s, u"゜"_s, u"、"_s, u"。"_s, u"，"_s, u"．"_s}},
        {u"々"_s, 11, {u"〃(同上)"_s, u"々(漢字繰り返し)"_s, u"仝(漢字繰り返し旧体)"_s, u"ゝ(ひらがな繰り返し清音)"_s, u"ゞ(ひらがな繰り返し濁音)"_s, u"ヽ(カタカナ繰り返し清音)"_s, u"ヾ(カタカナ繰り返し濁音)"_s, u"ー"_s, u"～"_s}},
        {u"〆"_s, 12, {u"〆(締め)"_s, u"§(節記号)"_s, u"¶(段落記号)"_s, u"〓(表示できない字の代替)"_s, u"_"_s, u"＿"_s, u"-(半角マイナス)"_s, u"‐(ハイフン)"_s, u"－(全角マイナス)"_s, u"―(クォーテーションダッシュ)"_s}},
        {u"㈱"_s, 13, {u"㈱"_s, u"㈲"_s, u"㈹"_s, u"㏍"_s, u"K.K."_s}},
        {u"㊤"_s, 14, {u"㊤"_s, u"㊥"_s, u"㊦"_s, u"㊧"_s, u"㊨"_s}},
        {u"╋"_s, 15, {u"─"_s, u"│"_s, u"┌"_s, u"├"_s, u"└"_s, u"┬"_s, u"┼"_s, u"┴"_s, u"┐"_s, u"┤"_s, u"┘"_s, u"━"_s, u"┃"_s, u"┏"_s, u"┣"_s, u"┗"_s, u"┳"_s, u"╋"_s, u"┻"_s, u"┓"_s, u"┫"_s, u"┛"_s, u"┯"_s, u"┝"_s, u"┿"_s, u"┥"_s, u"┷"_s, u"┰"_s, u"┠"_s, u"╂"_s, u"┨"_s, u"┸"_s}},
        {u"±"_s, 20, {u"±(加減算)"_s, u"+(加算)"_s, u"-(減算)"_s, u"*(乗算)"_s, u"/(除算)"_s, u"^(階乗)"_s, u"|(Or)"_s, u"&(And)"_s, u",(桁区切り)"_s, u".(小数点)"_s, u"＋(加算)"_s, u"－(減算)"_s, u"＊(乗算)"_s, u"×(乗算)"_s, u"／(除算)"_s, u"÷(除算)"_s, u"＾(階乗)"_s, u"｜(Or)"_s, u"￤(Or)"_s, u"＆(And)"_s, u"，(桁区切り)"_s, u"．(小数点)"_s, u"√(ルート)"_s}},
        {u"＝"_s, 21, {u"＝(等しい)"_s, u"≒(ほぼ等しい)"_s, u"≠(等しくない)"_s, u"≡(合同)"_s, u"<(未満)"_s, u">(超)"_s, u"＜(未満)"_s, u"＞(超)"_s, u"≦(以下)"_s, u"≧(以上)"_s, u"≪(非常に小)"_s, u"≫(非常に大)"_s, u"⊂(真部分集合)"_s, u"⊃(真部分集合を元として含む)"_s, u"⊆(部分集合)"_s, u"⊇(部分集合を元として含む)"_s, u"∈(属する)"_s, u"∋(元として含む)"_s, u"∩(積集合)"_s, u"∪(和集合)"_s, u"∧(論理積(And))"_s, u"∨(論理和(Or))"_s, u"￣(論理否定(Not))"_s, u"￢(否定)"_s, u"⇒(導出)"_s, u"⇔(同値)"_s, u"∞(無限大)"_s, u"∴(ゆえに)"_s, u"∵(なぜならば)"_s}},
        {u"∠"_s, 22, {u"∠(角)"_s, u"∟(直角)"_s, u"△(三角形)"_s, u"⊿(直角三角形)"_s, u"∥(平行)"_s, u"≡(合同)"_s, u"⊥(垂直)"_s, u"⌒(弧)"_s, u"∽(相似)"_s}},
        {u"∀"_s, 23, {u"∀(すべての)"_s, u"∂(偏微分)"_s, u"∃(存在する)"_s, u"∇(ナブラ)"_s, u"Δ(対称差(Xor))"_s, u"∑(直和集合／総和)"_s, u"∫(積分)"_s, u"∬(二重積分)"_s, u"∮(周積分記号)"_s, u"∞(無限大)"_s, u"∽(相似)"_s, u"∝(比例)"_s, u"∴(ゆえに)"_s, u"∵(なぜならば)"_s}},
        {u"\u212B"_s, 24, {u"℃(摂氏度)"_s, u"°(ケルビン以外の温度)"_s, u"\u212B(オングストローム)"_s, u"′(分)"_s, u"″(秒)"_s, u"%(百分比)"_s, u"％(百分比)"_s, u"‰(千分比)"_s, u"π(円周率)"_s}},
        {u"㎏"_s, 25, {u"㎎"_s, u"㎏"_s, u"㎜"_s, u"㎝"_s, u"㎞"_s, u"㎡"_s, u"№"_s, u"㏄"_s, u"㏍"_s, u"mg"_s, u"kg"_s, u"mm"_s, u"cm"_s, u"km"_s, u"m2"_s, u"No."_s, u"cc"_s, u"KK"_s}},
        {u"㍉"_s, 26, {u"㍉"_s, u"㌢"_s, u"㍍"_s, u"㌔"_s, u"㌃"_s, u"㌶"_s, u"㌘"_s, u"㌧"_s, u"㍑"_s, u"㌍"_s, u"㌫"_s, u"㍗"_s, u"㍊"_s, u"㌣"_s, u"㌦"_s, u"㌻"_s}},
        {u"通貨"_s, 27, {u"@(単価)"_s, u"＠"_s, u"\\(日本円、人民元)"_s, u"￥"_s, u"円"_s, u"圓"_s, u"銭"_s, u"両"_s, u"YEN"_s, u"＼"_s, u"$(米ほか)"_s, u"＄"_s, u"弗"_s, u"㌦"_s, u"ドル"_s, u"￠(米ほか補助)"_s, u"セント"_s, u"￡(英)"_s, u"ポンド"_s, u"ペンス(英補助)"_s, u"シリング(旧英ほか補助)"_s, u"ユーロ(欧州連合)"_s, u"フラン(旧仏ほか)"_s, u"サンチーム(旧仏補助(仏セント))"_s, u"マルク(旧独ほか)"_s, u"ペニヒ(旧独ほか補助)"_s, u"リラ(伊ほか)"_s, u"ペソ(旧スペインほか)"_s, u"ルーブル(ロシアほか)"_s, u"ルピー(インドほか)"_s, u"人民元(中国)"_s, u"ユアン"_s, u"ウォン(韓国)"_s, u"Gold"_s, u"ゴールド"_s, u"ギル(FF)"_s, u"銅貨"_s, u"銀貨"_s, u"金貨"_s, u"§(シムシティ)"_s, u"シムオリオン"_s, u"アウルム"_s, u"アルゲント"_s}},
        {u"☆"_s, 30, {u"◯"_s, u"●"_s, u"◎"_s, u"○"_s, u"〇"_s, u"△"_s, u"▲"_s, u"▽"_s, u"▼"_s, u"⊿"_s, u"◆"_s, u"■"_s, u"□"_s, u"◇"_s, u"★"_s, u"☆"_s, u"※"_s, u"＊"_s, u"＠"_s}},
        {u"♪"_s, 31, {u"♪"_s, u"♭"_s, u"♯"_s}},
        {u"♀"_s, 32, {u"♂"_s, u"♀"_s}},
        {u"〒"_s, 33, {u"〒"_s, u"℡"_s, u"http://www."_s}},
        {u"→"_s, 34, {u"←"_s, u"↑"_s, u"→"_s, u"↓"_s, u"⇒"_s, u"⇔"_s, u"∧"_s, u"∨"_s, u"rｧ"_s, u"->"_s, u"<-"_s, u"=>"_s, u"<="_s}},
        {u"…"_s, 35, {u"･"_s, u"・(二重ハイフン(カタカナ語の区切り))"_s, u"‥(二点リーダ)"_s, u"…(三点リーダ)"_s, u":"_s, u"："_s, u"─"_s, u"│"_s, u"∴"_s, u"∵"_s, u"¨"_s}},
        {u"!?"_s, 36, {u"!"_s, u"?"_s, u"#"_s, u"\\"_s, u"$"_s, u"%"_s, u"&"_s, u"@"_s, u"*"_s, u"~"_s, u"_"_s, u"/"_s, u"|"_s, u","_s, u"."_s, u":"_s, u";"_s, u"！"_s, u"？"_s, u"＃"_s, u"￥"_s, u"＄"_s, u"％"_s, u"＆"_s, u"＠"_s, u"＊"_s, u"～"_s, u"＼"_s, u"＿"_s, u"／"_s, u"｜"_s, u"，"_s, u"．"_s, u"："_s, u"；"_s}},
        {u"元号"_s, 40, {u"平成"_s, u"㍻"_s, u"H"_s, u"昭和"_s, u"㍼"_s, u"S"_s, u"大正"_s, u"㍽"_s, u"T"_s, u"㍾"_s, u"M"_s}},
        {u"月"_s, 41, {u"1月"_s, u"１月"_s, u"一月"_s, u"睦月"_s, u"January"_s, u"JAN"_s, u"2月"_s, u"２月"_s, u"二月"_s, u"如月"_s, u"February"_s, u"3月"_s, u"３月"_s, u"三月"_s, u"弥生"_s, u"March"_s, u"4月"_s, u"４月"_s, u"四月"_s, u"卯月"_s, u"April"_s, u"5月"_s, u"５月"_s, u"五月"_s, u"皐月"_s, u"May"_s, u"6月"_s, u"６月"_s, u"六月"_s, u"水無月"_s, u"June"_s, u"7月"_s, u"７月"_s, u"七月"_s, u"文月"_s, u"July"_s, u"8月"_s, u"８月"_s, u"八月"_s, u"葉月"_s, u"August"_s, u"9月"_s, u"９月"_s, u"九月"_s, u"長月"_s, u"September"_s, u"10月"_s, u"１０月"_s, u"十月"_s, u"神無月"_s, u"神有月"_s, u"October"_s, u"11月"_s, u"１１月"_s, u"十一月"_s, u"霜月"_s, u"November"_s, u"12月"_s, u"１２月"_s, u"十二月"_s, u"師走"_s, u"December"_s}},
        {u"曜日"_s, 42, {u"日曜日"_s, u"Sunday"_s, u"SUN"_s, u"月曜日"_s, u"Monday"_s, u"MON"_s, u"火曜日"_s, u"Tuesday"_s, u"TUE"_s, u"水曜日"_s, u"Wednesday"_s, u"WED"_s, u"木曜日"_s, u"Thursday"_s, u"THU"_s, u"金曜日"_s, u"Friday"_s, u"FRI"_s, u"土曜日"_s, u"Saturday"_s, u"SAT"_s}},
        {u"干支"_s, 43, {u"子"_s, u"鼠"_s, u"丑"_s, u"牛"_s, u"寅"_s, u"虎"_s, u"卯"_s, u"兎"_s, u"辰"_s, u"竜"_s, u"巳"_s, u"蛇"_s, u"午"_s, u"馬"_s, u"未"_s, u"羊"_s, u"申"_s, u"猿"_s, u"酉"_s, u"鶏"_s, u"戌"_s, u"犬"_s, u"亥"_s, u"猪"_s}},
        {u"星座"_s, 44, {u"牡羊座"_s, u"白羊宮"_s, u"アリエス"_s, u"Aries"_s, u"牡牛座"_s, u"金牛宮"_s, u"タウラス"_s, u"Taurus"_s, u"双子座"_s, u"双児宮"_s, u"ジェミニ"_s, u"Gemini"_s, u"蟹座"_s, u"巨蟹宮"_s, u"キャンサー"_s, u"Cancer"_s, u"獅子座"_s, u"獅子宮"_s, u"レオ"_s, u"Leo"_s, u"乙女座"_s, u"処女宮"_s, u"バルゴ"_s, u"Virgo"_s, u"天秤座"_s, u"天秤宮"_s, u"ライブラ"_s, u"Libra"_s, u"蠍座"_s, u"天蝎宮"_s, u"スコーピオ"_s, u"Scorpio"_s, u"蛇遣座"_s, u"オフィウクス"_s, u"Ophiuchus"_s, u"射手座"_s, u"人馬宮"_s, u"サジタリアス"_s, u"Sagittarius"_s, u"山羊座"_s, u"磨羯宮"_s, u"カプリコーン"_s, u"Capricorn"_s, u"水瓶座"_s, u"宝瓶宮"_s, u"アクエリアス"_s, u"Aquarius"_s, u"魚座"_s, u"双魚宮"_s, u"ピスケス"_s, u"Pisces"_s}},
        {u"天使"_s, 45, {u"熾天使"_s, u"セラフィム"_s, u"Seraphim"_s, u"智天使"_s, u"ケルビム"_s, u"Cherubim"_s, u"座天使"_s, u"スローンズ"_s, u"Thrones"_s, u"主天使"_s, u"ドミニオンズ"_s, u"Dominions"_s, u"力天使"_s, u"ヴァーチュズ"_s, u"Virtues"_s, u"能天使"_s, u"パワーズ"_s, u"Powers"_s, u"権天使"_s, u"プリンシパリティーズ"_s, u"Principalities"_s, u"大天使"_s, u"アークエンジェルス"_s, u"Archangels"_s, u"天使"_s, u"エンジェルス"_s, u"Angels"_s}},
        {u"天体"_s, 46, {u"太陽"_s, u"Sun"_s, u"水星"_s, u"Mercury"_s, u"金星"_s, u"Venus"_s, u"地球"_s, u"Earth"_s, u"月"_s, u"Moon"_s, u"火星"_s, u"Mars"_s, u"木星"_s, u"Jupiter"_s, u"土星"_s, u"Saturn"_s, u"天王星"_s, u"Uranus"_s, u"海王星"_s, u"Neptune"_s, u"冥王星"_s, u"Pluto"_s}},
        {u"温度"_s, 47, {u"度"_s, u"°"_s, u"ケルビン"_s, u"開氏度"_s, u"絶対度"_s, u"熱力学温度"_s, u"K"_s, u"Ｋ"_s, u"セルシウス度"_s, u"摂氏度"_s, u"C"_s, u"Ｃ"_s, u"℃"_s, u"ファーレンハイト度"_s, u"華氏度"_s, u"F"_s, u"Ｆ"_s, u"ランキン度"_s, u"蘭氏度"_s, u"R"_s, u"Ｒ"_s, u"ドリール度"_s, u"德氏度(実際にはない表記)"_s, u"D"_s, u"Ｄ"_s, u"ニュートン度"_s, u"牛氏度(実際にはない表記)"_s, u"N"_s, u"Ｎ"_s, u"レオミュール度"_s, u"列氏度"_s, u"Re"_s, u"Ｒｅ"_s, u"レーマー度"_s, u"羅氏度(実際にはない表記)"_s, u"Ro"_s, u"Ｒｏ"_s}},
    };
    // clang-format on
}

} // namespace pelisato
