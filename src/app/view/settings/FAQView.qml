// SPDX-License-Identifier: MIT
pragma ComponentBehavior: Bound
import QtQuick
import Numbrix
import "InfoTexts.js" as InfoTexts

// "FAQ": nine questions, each opening and closing its answer on its own;
// all closed when the page opens.
InfoPage {
    id: page

    objectName: "faqView"
    title: InfoTexts.faq.title
    spacing: 12

    Repeater {
        model: InfoTexts.faq.items
        FaqItem {
            required property var modelData
            required property int index
            objectName: "faqItem" + (index + 1)
            width: page.columnWidth
            question: modelData.question
            answer: modelData.answer
        }
    }
}
