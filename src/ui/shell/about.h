#pragma once

#include "platform/view/View.h"

// About the app, with a button that starts an e-mail of comments to the maker.
class about : public View {
    Q_OBJECT
public:
    about();

    // "mailto:" + address + "?subject=Comments And Suggestions"
    static QString commentsLink(const QString& feedbackEmail);

private:
    void btnComments_clickHandler();
};
