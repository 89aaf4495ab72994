// The text printer's raw jobs through the system's spooler (CUPS): one job
// of the bytes as they are, on a connection of the job's own.

#include "platform/rdprint/RDengine.h"

#include <cups/cups.h>

#include <memory>

namespace rdengine {
namespace {

struct FechaConexao {
    void operator()(http_t* conexao) const { httpClose(conexao); }
};
using Conexao = std::unique_ptr<http_t, FechaConexao>;

// The spooler CUPS_SERVER or the client's settings name.
Conexao Conecta() {
    return Conexao(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

std::string Fila(http_t* conexao, const Job& job) {
    if (!job.fila.empty()) return job.fila;
    const char* padrao = conexao ? cupsGetDefault2(conexao) : nullptr;
    return padrao ? padrao : "";
}

ERDprintError NaoEnviou(const Job& job, const std::string& fila, const std::string& motivo) {
    return ERDprintError("A fila de impressão \"" + fila + "\" não recebeu \"" + job.titulo + "\": " + motivo);
}

}  // namespace

bool HaFila(const Job& job) {
    if (!job.fila.empty()) return true;
    const Conexao conexao = Conecta();
    return !Fila(conexao.get(), job).empty();
}

void EnviaAoSpooler(const Job& job, const std::string& bytes) {
    const Conexao conexao = Conecta();
    if (!conexao)
        throw ERDprintError(std::string("O spooler de impressão (") + cupsServer() + ") não respondeu ao imprimir \"" +
                            job.titulo + "\".");
    const std::string fila = Fila(conexao.get(), job);
    if (fila.empty()) throw ERDprintError("Nenhuma fila de impressão para imprimir \"" + job.titulo + "\".");
    const int trabalho = cupsCreateJob(conexao.get(), fila.c_str(), job.titulo.c_str(), 0, nullptr);
    if (trabalho == 0) throw NaoEnviou(job, fila, cupsLastErrorString());
    const bool enviou = cupsStartDocument(conexao.get(), fila.c_str(), trabalho, job.titulo.c_str(), CUPS_FORMAT_RAW,
                                          1) == HTTP_STATUS_CONTINUE &&
                        cupsWriteRequestData(conexao.get(), bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    // Finished also after a failed write, so the spooler drops the job.
    const ipp_status_t fim = cupsFinishDocument(conexao.get(), fila.c_str());
    if (!enviou || fim > IPP_STATUS_OK_CONFLICTING) {
        const ERDprintError erro = NaoEnviou(job, fila, cupsLastErrorString());
        cupsCancelJob2(conexao.get(), fila.c_str(), trabalho, 0);
        throw erro;
    }
}

}  // namespace rdengine
