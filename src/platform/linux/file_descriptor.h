#pragma once

#include <unistd.h>

/// Owns a file descriptor; a negative one stands for none.
class TDescripteurFichier
{
public:
    explicit TDescripteurFichier(int numero = -1) : m_numero(numero) {}
    TDescripteurFichier(const TDescripteurFichier&) = delete;
    TDescripteurFichier& operator=(const TDescripteurFichier&) = delete;
    ~TDescripteurFichier()
    {
        if (Ouvert()) close(m_numero);
    }

    bool Ouvert() const { return m_numero >= 0; }
    int Numero() const { return m_numero; }

private:
    int m_numero;
};
