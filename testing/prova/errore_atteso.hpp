#pragma once
// The check that a call raises the library's error with a given code.

#include <gtest/gtest.h>

#include <functional>

#include "kalvora10/errore.hpp"

namespace kalvora10::prova {

// Fails the running test unless `chiamata` raises kalvora10::Errore with the code `atteso`.
inline void expectErrore(CodiceErrore atteso, const std::function<void()>& chiamata)
{
    try {
        chiamata();
        ADD_FAILURE() << "no Errore raised";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Codice(), atteso) << e.what();
    }
}

} // namespace kalvora10::prova
