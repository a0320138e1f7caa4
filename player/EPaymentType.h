#pragma once

// The packages a player can own. Owning one is its key being present in the record's `paymentstate`.
enum class EPaymentType : int {
    None = 0,
    beginner = 1,    // the package button offers the middle package instead
    middle = 2,      // the package button is hidden
    gatespeed = 3,
    doublegold = 4,
    offline = 5,     // offline earnings for up to 600 minutes instead of 120
    customer = 6,    // ad-driven visitors come without watching an ad
    vip = 7,
    cafe = 8,        // the field shops pay out without an ad
    souvenir = 9,
    food = 10,
};
