// SPDX-License-Identifier: MIT
.pragma library

// The texts of the about, FAQ and support pages, in the order the pages
// show them. The addresses they mention come from AppLinks. A script the
// pages import rather than a singleton of the module, which every file
// importing the module would compile, the first frame's too.

var maker = "Velmora"

var about = {
    title: "About Us",
    developedBy: "Developed by ",
    welcome: "Welcome to Our Calculator - your all-in-one utility for fast, accurate, and everyday calculations. Developed and continuously improved by an expert team for better productivity.",
    heading: "About Our App",
    paragraphs: [
        "We believe that everyday tools should be simple, fast, and accessible to everyone. Our app was built to eliminate the hassle of switching between multiple applications just to handle basic daily tasks. By combining a reliable calculator, a comprehensive different categories of unit converter, and live currency rates with a GST tool, we provide a unified utility workspace that saves both your time and device storage.",
        "Our platform is built with a focus on accuracy, performance, and usability, ensuring that users can rely on it."
    ],
    features: [
        { icon: "filled/calculate", text: "Advanced Calculations" },
        { icon: "filled/straighten", text: "Multi-Category Converter" }
    ],
    connectHeading: "Connect With Us",
    connectText: "If you have any suggestions, feature requests, or feedback, please contact us at:"
}

var faq = {
    title: "FAQ",
    items: [
        { question: "How do I use the GST calculator?",
          answer: "Enter the base amount, select the tax percentage rate, and see the final calculation instantly." },
        { question: "What units are included in the Number System converter?",
          answer: "The number system converter allows you to seamlessly convert values between Binary, Decimal, Hexadecimal, and Octal formats." },
        { question: "Is my personal data safe with this app?",
          answer: "Yes, your privacy is our priority. The app runs locally on your device and does not collect, store, or share any of your personal data or calculation history." },
        { question: "Does this app require an internet connection to work?",
          answer: "The calculator and all its core features work completely offline. It only needs an active internet connection to send crash reports to help us maintain app stability." },
        { question: "Does the app track my BMI data over time?",
          answer: "The BMI module is designed for instant calculations. It computes your current body mass index based on your inputs but does not store your history." },
        { question: "Will using this app consume a lot of storage or battery?",
          answer: "No, the app is highly optimized and lightweight. It is designed to run efficiently in the background without draining your battery or taking up excessive storage." },
        { question: "How do I switch between different measurement units?",
          answer: "Open the Menu module, select your desired category, and use the dropdown menus to choose the units you want to convert from and to." },
        { question: "Are there any hidden charges or subscription fees?",
          answer: "No, all the core modules including the calculator, converters, and currency tools are completely free to use." },
        { question: "How can I report a bug or suggest a new feature?",
          answer: "You can contact us directly through the support email listed in the About Us section of the app. We highly value your feedback and suggestions." }
    ]
}

var support = {
    title: "Support",
    heading: "Need Help?",
    intro: "For support requests, bug reports, feature suggestions, or general inquiries, please contact us at:",
    contactTitle: "Contact Velmora Support",
    response: "We aim to respond as soon as possible.",
    contactHeading: "Contact Support",
    contactParagraphs: [
        "We are here to help you get the most out of our application. If you are experiencing technical difficulties, have questions about a specific feature, or want to share feedback, please use the resources above to connect with our team.",
        "Our team reviews all messages and aims to respond within 24 to 48 hours."
    ],
    feedbackHeading: "Feedback & Suggestions",
    feedbackText: "We value your feedback and continuously work to improve the application. If you have ideas for new features or improvements, we'd love to hear from you."
}
