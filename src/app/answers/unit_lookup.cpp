// SPDX-License-Identifier: MIT
#include "app/answers/unit_lookup.h"

#include <QHash>

#include <algorithm>

#include "app/answers/unit_tools.h"

namespace numbrix::answers {
namespace {

using RefList = std::vector<UnitRef>;

void addUnique(RefList& list, UnitRef ref) {
    if (std::find(list.begin(), list.end(), ref) == list.end()) {
        list.push_back(ref);
    }
}

// English plural of one noun, loose.
QString pluralWord(const QString& word) {
    if (word == u"foot") {
        return QStringLiteral("feet");
    }
    if (word.endsWith(u"ch") || word.endsWith(u"sh") || word.endsWith(u's') ||
        word.endsWith(u'x') || word.endsWith(u'z')) {
        return word + QStringLiteral("es");
    }
    return word + u's';
}

// The plural of a unit name: its last noun, or the noun before " per ".
QString pluralName(const QString& name) {
    const qsizetype per = name.indexOf(QStringLiteral(" per "));
    const QString head = per < 0 ? name : name.first(per);
    const QString tail = per < 0 ? QString() : name.sliced(per);
    qsizetype wordStart = head.size();
    while (wordStart > 0 && head[wordStart - 1].isLetter()) {
        --wordStart;
    }
    if (wordStart == head.size()) {
        return {};  // ends in something other than a word ("Jit (Taiwan)")
    }
    return head.first(wordStart) + pluralWord(head.sliced(wordStart)) + tail;
}

// The three ways of naming a unit, each a map from the text to the units.
struct Index {
    QHash<QString, RefList> exact;  // symbols, codes, aliases: as written
    QHash<QString, RefList> names;  // name forms: loose
    QHash<QString, RefList> loose;  // symbols: loose
};

void indexUnit(Index& index, const UnitTool& tool, const ToolUnit& unit, UnitRef ref,
               const QHash<QString, int>& signCounts) {
    addUnique(index.exact[unit.symbol], ref);
    addUnique(index.loose[looseForm(unit.symbol)], ref);
    if (tool.kind == ToolKind::temperature && unit.symbol.startsWith(u'°')) {
        addUnique(index.exact[unit.symbol.sliced(1)], ref);
    }
    if (tool.kind == ToolKind::currency) {
        addUnique(index.exact[unit.symbol.toLower()], ref);
        if (signCounts.value(unit.sign) == 1) {
            addUnique(index.exact[unit.sign], ref);
        }
    }
    std::vector<QString> forms = nameForms(unit.name);
    // "Kilobyte KB": the data sizes' names end in their symbol.
    const QString symbolSuffix = u' ' + unit.symbol;
    if (unit.name.endsWith(symbolSuffix)) {
        for (const QString& form : nameForms(unit.name.chopped(symbolSuffix.size()))) {
            forms.push_back(form);
        }
    }
    for (const QString& form : forms) {
        addUnique(index.names[form], ref);
    }
}

Index makeIndex() {
    Index index;
    const std::vector<UnitTool>& tools = unitTools();
    QHash<QString, int> signCounts;
    for (const UnitTool& tool : tools) {
        for (const ToolUnit& unit : tool.units) {
            if (!unit.sign.isEmpty()) {
                ++signCounts[unit.sign];
            }
        }
    }
    for (int t = 0; t < static_cast<int>(tools.size()); ++t) {
        const UnitTool& tool = tools[static_cast<std::size_t>(t)];
        for (int u = 0; u < static_cast<int>(tool.units.size()); ++u) {
            indexUnit(index, tool, tool.units[static_cast<std::size_t>(u)], UnitRef{t, u},
                      signCounts);
        }
    }
    return index;
}

const Index& unitIndex() {
    static const Index index = makeIndex();
    return index;
}

}  // namespace

QString looseForm(QStringView phrase) {
    QString out = phrase.toString().toCaseFolded();
    out.replace(u'\u00b5', u'\u03bc');  // the micro sign as the Greek mu
    out.replace(QStringLiteral("^2"), QStringLiteral("2"));
    out.replace(QStringLiteral("^3"), QStringLiteral("3"));
    out.replace(u'\u00b2', u'2');
    out.replace(u'\u00b3', u'3');
    out.replace(QStringLiteral("metre"), QStringLiteral("meter"));
    out.replace(QStringLiteral("litre"), QStringLiteral("liter"));
    return out;
}

std::vector<QString> nameForms(const QString& name) {
    const QString loose = looseForm(name);
    std::vector<QString> forms{loose};
    const QString plural = pluralName(loose);
    if (!plural.isEmpty()) {
        forms.push_back(plural);
    }
    return forms;
}

std::vector<UnitRef> unitsNamed(QStringView phrase) {
    if (phrase.isEmpty()) {
        return {};
    }
    const Index& index = unitIndex();
    const QString text = phrase.toString();
    const QString loose = looseForm(phrase);
    RefList found = index.exact.value(text);
    for (const UnitRef& ref : index.names.value(loose)) {
        addUnique(found, ref);
    }
    if (!found.empty()) {
        return found;
    }
    RefList loosely = index.loose.value(loose);
    if (loosely.size() != 1) {
        return {};
    }
    // "Gb" and "Mb" are gigabits and megabits elsewhere: a data size written
    // in mixed case is not taken for the program's bytes.
    const UnitTool& tool = unitTools()[static_cast<std::size_t>(loosely.front().tool)];
    if (tool.controller == u"DataController" && text != text.toLower() && text != text.toUpper()) {
        return {};
    }
    return loosely;
}

}  // namespace numbrix::answers
