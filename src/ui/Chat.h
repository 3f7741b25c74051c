#pragma once

// The content of the chat popup: a conversation with a friend or among the players of a game, read from the server
// every few seconds. An answer that arrives after its chat has gone is dropped.

#include "engine/ListView.h"
#include "engine/TextField.h"
#include "ui/Alertas.h"

#include <set>

namespace kwizendor {

class ComentarioChat;

class Chat : public Node {
public:
    /// For the open popup of `pantalla`. The friend counts only when `idPartida` is 0.
    Chat(Alertas& pantalla, int idAmigo, int idPartida);

private:
    bool esDePartida() const { return idPartidaChat != 0; }

    void pedirChat(Cargando cargando);
    void guardarChat(std::string texto);
    void enviar(const std::string& peticion, Envio envio);
    void anotarRespuesta();
    void recibirChat(const ComentarioChat& respuesta);
    void ponerChatEnLista(bool esMio, const std::string& texto, const std::string& jugador);
    void impedirChat();

    void mostrarAlertaMeMolesta();
    void denunciar() const;

    Alertas& pantalla_;
    int idAmigoChat;
    int idPartidaChat;
    bool consultadoAmigos = false;
    bool puedeEscribir_ = true;
    std::set<std::string> idsMostrados_;
    Ref<engine::TextField> editBoxChat;
    Ref<engine::ListView> listaChat;
};

} // namespace kwizendor
