unit Unit1;

interface

uses Classes,SysUtils;

type
  TCounter=class(TObject)
  private
    FCount:integer;
  public
    procedure Add(const Value:integer);
    function Total:integer;
  end;

implementation

procedure TCounter.Add(const Value:integer);
begin
if Value>0 then FCount:=FCount+Value else
begin
FCount:=0;
end;
end;

function TCounter.Total:integer;
begin
  Result:=FCount;
end;

end.
