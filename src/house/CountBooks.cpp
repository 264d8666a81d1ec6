/*
 * Keeps the tally of books: countUpBooks raises the number, and update writes it out and watches
 * for the full count.
 */
#include "house/CountBooks.h"

#include "day/TextInactivate.h"
#include "platform/core/Registry.h"

#include <string>

namespace wendra {

WENDRA_REGISTER_COMPONENT(CountBooks);

void CountBooks::describe(Fields& f) {
    WENDRA_FIELDS(f, books, bookText, findAllBooks, allaBooksSkylt);
    WENDRA_OPS(f, countUpBooks);
}

void CountBooks::update(float) {
    bookText->text = std::to_string(books) + " / " + std::to_string(kBooks);
    // findAllBooks latches here, so the sign is started once, not on every frame the count stays
    // at 8.
    if (books == kBooks && !findAllBooks) {
        findAllBooks = true;
        allaBooksSkylt->gameObject().setActive(true);
        allaBooksSkylt->travelDown = true;
    }
}

void CountBooks::countUpBooks() {
    ++books;
}

} // namespace wendra
